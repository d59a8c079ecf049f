// The FileHelper functions that know database files: their path limits,
// copies of their committed state, and whether a file holds a whole one.

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "MVNService/FileHelper.h"
#include "SessionCore.h"

namespace fs = std::filesystem;

namespace MarvaneSpace {
namespace {

// Storage makes names this much longer beside a database file: the staging
// name of a new file (".creating-" and a process id) with its "-journal".
constexpr std::size_t kRoomBesideDatabase = 32;
constexpr const char* kJournalSuffix = "-journal";
constexpr const char* kCopyTemplate = ".mvncopy-XXXXXX";

std::string bytes(std::size_t count) { return std::to_string(count) + " bytes"; }

// A long name, shortened for a message.
std::string shortened(const std::string& name) { return name.size() > 40 ? name.substr(0, 40) + "..." : name; }

// `path` checked against the limits, with `room` bytes more that storage
// may append to its file name.
ResultMsg checkPath(const std::string& path, std::size_t room) {
  const std::size_t nul = path.find('\0');
  if (nul != std::string::npos) return {1, "a file path must not hold a NUL byte: " + path.substr(0, nul) + "\\0..."};
  if (path.empty()) return {1, "no file path given"};
  std::error_code ec;
  fs::path full = fs::absolute(path, ec);
  if (ec) return {1, "cannot resolve " + path + ": " + ec.message()};
  // What SQLite opens: the path with its links resolved as far as it exists.
  const fs::path resolved = fs::weakly_canonical(full, ec);
  full = ec ? full.lexically_normal() : resolved;
  const std::string fileName = full.filename().string();
  for (const fs::path& part : full.parent_path().relative_path()) {
    if (part.string().size() > NAME_MAX) {
      return {1, "the folder name " + shortened(part.string()) + " has " + bytes(part.string().size()) +
                     "; the file system takes names of at most " + bytes(NAME_MAX)};
    }
  }
  if (fileName.size() + room > NAME_MAX) {
    return {1, "the file name " + shortened(fileName) + " has " + bytes(fileName.size()) + "; it may have at most " +
                   bytes(NAME_MAX - room) + " (the file system takes names of at most " + bytes(NAME_MAX) +
                   ", and storage makes names " + bytes(room) + " longer beside the file)"};
  }
  const sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
  const std::size_t longest = vfs ? static_cast<std::size_t>(vfs->mxPathname) : 512;
  if (full.string().size() + room > longest) {
    return {1, "the full path " + full.string() + " has " + bytes(full.string().size()) + "; it may have at most " +
                   bytes(longest - room) + " (storage takes paths of at most " + bytes(longest) +
                   (room ? ", and makes names " + bytes(room) + " longer beside the file)" : ")")};
  }
  return {};
}

// A connection that closes itself.
struct Connection {
  ~Connection() { sqlite3_close_v2(db); }
  ResultMsg failure(const std::string& what) const {
    return {1, what + ": " + (db ? sqlite3_errmsg(db) : "out of memory")};
  }
  sqlite3* db = nullptr;
};

// A temporary file, removed (with its journal, if it has one) unless kept.
struct TemporaryFile {
  ~TemporaryFile() {
    if (path.empty()) return;
    std::error_code ec;
    fs::remove(path, ec);
    if (hasJournal) fs::remove(path + kJournalSuffix, ec);
  }
  std::string path;
  bool hasJournal = true;
};

std::uint32_t bigEndian(const unsigned char* bytes, int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = (value << 8) | bytes[i];
  return value;
}

// Takes the file at `path` from its connections on `old` with the exclusive
// lock, and removes what storage left beside it. `held` tells that the file
// is taken: the one at the name still, and `expected` when given. Another
// process may have put its own file there meanwhile; then nothing is removed.
ResultMsg takeOldFile(const std::string& path, const FileKey* expected, Connection& old, bool& held) {
  auto named = [&] {
    FileKey atName;
    return fileKeyOf(path, atName) && (!expected || atName == *expected) && (!old.db || !movedFromItsName(old.db));
  };
  held = named();
  // A file whose journal's name is too long for the folder can never have been written.
  if (!held || checkPath(path, std::strlen(kJournalSuffix)).code != 0) return {};
  held = false;
  if (sqlite3_open_v2(path.c_str(), &old.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    return old.failure("cannot open " + path);
  }
  sqlite3_extended_result_codes(old.db, 1);
  sqlite3_busy_timeout(old.db, kBusyTimeoutMs);
  // The lock rolls a hot journal back into the old file and waits out its writers.
  const int locked = sqlite3_exec(old.db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) & 0xff;
  if (locked == SQLITE_BUSY || locked == SQLITE_LOCKED) {
    return {1, path + " is locked by another connection past the busy timeout of " + std::to_string(kBusyTimeoutMs) +
                   " ms; it is not replaced"};
  }
  // No connection can write a file that is no database or is write-protected.
  if (locked != SQLITE_OK && locked != SQLITE_NOTADB && locked != SQLITE_CORRUPT && locked != SQLITE_READONLY) {
    return old.failure("cannot lock " + path);
  }
  held = named();
  if (!held) return {};
  // What is left beside the name belongs to the old file, and no connection is using it.
  std::error_code ec;
  if (!fs::remove(path + kJournalSuffix, ec) && ec) {
    return {1, "cannot remove the journal beside " + path + ": " + ec.message()};
  }
  return {};
}

}  // namespace

ResultMsg placeDatabaseFile(const std::string& staging, const std::string& path, bool replace) {
  for (int attempt = 1;; ++attempt) {
    // A name without a file is held by an empty file of this call's own, taken
    // like an old file; SQLite drops an orphaned journal beside an empty file.
    FileKey claim;
    bool claimed = false;
    const int made = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (made >= 0) {
      claimed = fileKeyOf(made, claim);
      const int error = errno;
      close(made);
      if (!claimed) {
        unlink(path.c_str());  // read by no one yet: nobody else can have taken it
        return {1, "cannot read what " + path + " is: " + std::strerror(error)};
      }
    } else if (errno == EEXIST && !replace) {
      return {1, "file already exists: " + path};
    } else if (errno != EEXIST) {
      return {1, "cannot create " + path + ": " + std::strerror(errno)};
    }
    // Closed only once the new file has the name, so no connection commits into the old file once it is gone.
    Connection old;
    bool held = false;
    if (ResultMsg refused = takeOldFile(path, claimed ? &claim : nullptr, old, held); refused.code != 0) {
      // A claim whose lock another process holds is that process's to replace, and stays.
      const int lockFailure = old.db ? sqlite3_errcode(old.db) : SQLITE_OK;
      const bool lockedElsewhere = lockFailure == SQLITE_BUSY || lockFailure == SQLITE_LOCKED;
      FileKey atName;
      const bool claimAtName = claimed && fileKeyOf(path, atName) && atName == claim;
      if (claimed && (held || (!lockedElsewhere && claimAtName))) unlink(path.c_str());
      return refused;
    }
    if (!held) {
      // Another process put its file at the name meanwhile; it is not a create's to replace.
      if (claimed && !replace) return {1, "file already exists: " + path};
      if (attempt == kPlaceAttempts) {
        return {1, path + " was replaced by other processes " + std::to_string(attempt) +
                       " times while this call waited for its lock; it is not replaced"};
      }
      continue;
    }
    if (std::rename(staging.c_str(), path.c_str()) != 0) {
      const int error = errno;
      if (claimed) unlink(path.c_str());  // under its lock, at the name
      return {1, "cannot put the new file in place: " + path + ": " + std::strerror(error)};
    }
    std::error_code ec;
    const int folder = ::open(fs::absolute(path, ec).parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
      fsync(folder);
      close(folder);
    }
    return {};
  }
}

ResultMsg FileHelper::checkDatabasePath(std::string path) { return checkPath(path, kRoomBesideDatabase); }

ResultMsg FileHelper::copyDatabaseFile(std::string from, std::string to) {
  if (ResultMsg refused = checkPath(from, 0); refused.code != 0) return refused;
  if (ResultMsg refused = checkPath(to, 0); refused.code != 0) return refused;
  std::error_code ec;
  if (fs::is_symlink(fs::symlink_status(to, ec))) {
    return {1, "the target is a symbolic link, which is never written through: " + to};
  }
  const auto source = fs::status(from, ec);
  if (!fs::is_regular_file(source)) return {1, "no database file to copy: " + from};
  if (fs::equivalent(from, to, ec)) return {1, "a file cannot be copied onto itself: " + to};

  Connection reader;
  // Read and write: a hot journal can only be rolled back by a connection that may write.
  if (sqlite3_open_v2(from.c_str(), &reader.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    return reader.failure("cannot open " + from);
  }
  sqlite3_extended_result_codes(reader.db, 1);
  sqlite3_busy_timeout(reader.db, kBusyTimeoutMs);
  // One read transaction for the whole copy: every page comes from the same committed state.
  const int begun = sqlite3_exec(reader.db, "BEGIN; SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
  if ((begun & 0xff) == SQLITE_BUSY || (begun & 0xff) == SQLITE_LOCKED) {
    return reader.failure("the committed state of " + from + " could not be read within the busy timeout of " +
                          std::to_string(kBusyTimeoutMs) + " ms");
  }
  if (begun != SQLITE_OK) return reader.failure("cannot read " + from);

  TemporaryFile staging;
  std::string name = (fs::absolute(to, ec).parent_path() / kCopyTemplate).string();
  if (ResultMsg refused = checkPath(name, std::strlen(kJournalSuffix)); refused.code != 0) return refused;
  const int fd = mkstemp(name.data());
  if (fd < 0) return {1, "cannot create a file beside " + to + ": " + std::strerror(errno)};
  staging.path = name;
  close(fd);

  Connection writer;
  if (sqlite3_open_v2(name.c_str(), &writer.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK ||
      sqlite3_exec(writer.db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) != SQLITE_OK) {
    return writer.failure("cannot write " + name);
  }
  sqlite3_backup* backup = sqlite3_backup_init(writer.db, "main", reader.db, "main");
  if (!backup) return writer.failure("cannot copy " + from);
  const int stepped = sqlite3_backup_step(backup, -1);
  const int finished = sqlite3_backup_finish(backup);
  if (stepped != SQLITE_DONE || finished != SQLITE_OK) {
    return {1, "cannot copy " + from + " to " + name + ": " + sqlite3_errstr(stepped != SQLITE_DONE ? stepped : finished)};
  }
  if (sqlite3_close(writer.db) != SQLITE_OK) return writer.failure("cannot close " + name);
  writer.db = nullptr;
  // The copy takes the source's permissions only now: a read-only source would not let it be written.
  if (chmod(name.c_str(), static_cast<mode_t>(source.permissions() & fs::perms::all)) != 0) {
    return {1, "cannot set the permissions of " + name + ": " + std::strerror(errno)};
  }
  ResultMsg placed = placeDatabaseFile(name, to, true);
  if (placed.code == 0) staging.path.clear();
  return placed;
}

bool FileHelper::isCompleteDatabaseFile(std::string path) {
  if (path.find('\0') != std::string::npos) return false;
  unsigned char header[100];
  std::ifstream in(path, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return false;
  if (std::memcmp(header, "SQLite format 3", 16) != 0) return false;
  std::uint32_t pageSize = bigEndian(header + 16, 2);
  if (pageSize == 1) pageSize = 65536;
  if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0) return false;
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(path, ec);
  if (ec || size % pageSize != 0) return false;
  // The page count of the header holds only when written by the same change as the header.
  const std::uint32_t pages = bigEndian(header + 28, 4);
  if (pages > 0 && bigEndian(header + 24, 4) == bigEndian(header + 92, 4)) {
    return size >= static_cast<std::uintmax_t>(pages) * pageSize;
  }
  return size > 0;
}

}  // namespace MarvaneSpace
