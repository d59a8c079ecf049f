#include "MVNService/LogManager.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

#include "SessionCore.h"

namespace MarvaneSpace {

namespace {

// Lines wait in the manager's own buffer until an error line, a flush, a
// roll-over or shutdown, and then go to the file in one write.
constexpr std::size_t kBufferBytes = 1 << 16;

using Clock = std::chrono::steady_clock;

// A batch waits for the file's lock no longer than a connection waits for
// the database's, in steps short enough to follow a roll-over at once.
constexpr auto kLockWait = std::chrono::milliseconds(kBusyTimeoutMs);
constexpr auto kLockPoll = std::chrono::milliseconds(1);
// A path that could not be opened is tried again this long after.
constexpr auto kOpenRetry = std::chrono::seconds(1);

}  // namespace

struct LogManager::Impl {
  std::mutex mutex;
  int fd = -1;
  bool pathChosen = false;
  std::string path;
  std::int64_t limit = kDefaultFileLimit;
  // The open file's size as last looked at, the buffer added: what the file
  // holds once the buffer is out, if no other process writes it meanwhile.
  std::int64_t size = 0;
  // The size the open file had when it could not be renamed: it is written
  // on, and counted from there, so that it is tried again a limit later.
  std::int64_t uncounted = 0;
  // The end of the current batch's wait for the lock, set at its first wait.
  Clock::time_point lockDeadline{};
  // The locks (LOCK_SH, LOCK_EX) not had by a deadline: until one is had
  // again it is tried without waiting, so that a holder stopped midway costs
  // one wait, not one per line.
  int lockMissed = 0;
  // The open file was full or no longer at the path, and the last batch
  // could not make room: the next batch tries again, rather than each line.
  bool roomDeferred = false;
  Clock::time_point nextOpen{};  // a path that could not be opened is not tried before
  std::function<void(const std::string&)> observer;
  std::time_t stampSecond = -1;
  char stamp[32] = {};
  std::size_t stampBytes = 0;
  std::unique_ptr<char[]> pending = std::make_unique<char[]>(kBufferBytes);
  std::size_t pendingBytes = 0;
  std::string large;  // a line longer than the buffer

  enum class Room { kFits, kFull, kMoved };

  void choosePath() {
    if (pathChosen) return;
    const char* fromEnvironment = std::getenv("MVN_LOG_FILE");
    path = fromEnvironment ? fromEnvironment : "MVNService.log";
    pathChosen = true;
  }

  // Whether the lock was had by the batch's deadline. Past it the batch goes
  // on without: one appended write keeps its lines whole all the same.
  bool lock(int operation) {
    while (flock(fd, operation | LOCK_NB) != 0) {
      if (errno == EINTR) continue;
      if (errno != EWOULDBLOCK) return true;  // a file that takes no lock is written as by one process
      if (lockMissed & operation) return false;
      const Clock::time_point now = Clock::now();
      if (lockDeadline == Clock::time_point{}) {
        lockDeadline = now + kLockWait;
      } else if (now >= lockDeadline) {
        lockMissed |= operation;
        return false;
      }
      std::this_thread::sleep_for(kLockPoll);
    }
    lockMissed &= ~operation;
    return true;
  }

  void unlock() const { flock(fd, LOCK_UN); }

  // Whether the open file is still the one the path names (another process
  // may have rolled it over, or someone removed it) and has room for
  // `bytes` more by its own size, which all writers of the path share.
  Room look(std::size_t bytes) {
    struct stat own {}, named {};
    if (fstat(fd, &own) != 0 || stat(path.c_str(), &named) != 0 || own.st_dev != named.st_dev ||
        own.st_ino != named.st_ino)
      return Room::kMoved;
    size = static_cast<std::int64_t>(own.st_size) - uncounted;
    return size > 0 && size + static_cast<std::int64_t>(bytes) > limit ? Room::kFull : Room::kFits;
  }

  // Leaves open the file that the path names, with room for `bytes` more,
  // under a shared lock, which keeps other processes from rolling it over
  // until it is released. When the lock or the path is not to be had, the
  // open file is written on as it is.
  void settle(std::size_t bytes) {
    for (;;) {
      const bool locked = lock(LOCK_SH);
      const Room room = look(bytes);
      roomDeferred = room != Room::kFits;
      if (room == Room::kFits || (room == Room::kFull && !locked)) return;
      unlock();
      if (room == Room::kMoved ? !reopen() : !rollOver(bytes)) return;
    }
  }

  // Whole lines in one write, appended, so that the lines of processes
  // writing one path never mix. Out of line, so that writing a line stays
  // small.
  [[gnu::noinline]] void writeOut(const char* data, std::size_t bytes) {
    lockDeadline = {};
    settle(bytes);
    for (std::size_t done = 0; done < bytes;) {
      const ssize_t wrote = ::write(fd, data + done, bytes - done);
      if (wrote < 0 && errno == EINTR) continue;
      if (wrote <= 0) break;
      done += static_cast<std::size_t>(wrote);
    }
    unlock();
    size += static_cast<std::int64_t>(bytes);
  }

  void drain() {
    if (pendingBytes > 0) writeOut(pending.get(), pendingBytes);
    pendingBytes = 0;
  }

  void close() {
    drain();
    if (fd >= 0) ::close(fd);
    fd = -1;
    // What was learnt of the file and its path holds not for the next one.
    lockMissed = 0;
    roomDeferred = false;
    nextOpen = {};
  }

  // The file that the path names, opened and counted; -1 when it cannot be
  // opened, or could not a moment ago: an unwritable path must not cost
  // every line a try. Out of line, so that writing a line stays small.
  [[gnu::cold, gnu::noinline]] int openPath() {
    const Clock::time_point now = Clock::now();
    if (now < nextOpen) return -1;
    // A relative path names the file in the folder current at the first
    // open: the lines buffered and the roll-overs to come stay with that
    // file when the process changes its folder.
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    if (!ec) path = absolute.string();
    const int opened = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (opened < 0) {
      nextOpen = now + kOpenRetry;
      return -1;
    }
    uncounted = 0;
    struct stat status {};
    size = fstat(opened, &status) == 0 ? static_cast<std::int64_t>(status.st_size) : 0;
    return opened;
  }

  // Takes up the file that the path names now; false, and the open file
  // kept, when it cannot be opened. The one open until then is closed after,
  // so that its lock lasts until the new file exists.
  [[gnu::cold, gnu::noinline]] bool reopen() {
    const int opened = openPath();
    if (opened < 0) return false;
    ::close(fd);  // releases its lock
    fd = opened;
    return true;
  }

  // The file becomes the previous one, replacing the one before. Under an
  // exclusive lock and looked at again: of processes that found it full,
  // one renames it and the others take up the new file. False when the lock
  // was not had: the file is written on, and rolled over at a later batch.
  [[gnu::cold, gnu::noinline]] bool rollOver(std::size_t bytes) {
    if (!lock(LOCK_EX)) return false;
    Room room = look(bytes);
    if (room == Room::kFull && std::rename(path.c_str(), (path + kPreviousFileSuffix).c_str()) != 0) {
      uncounted += size;
      room = Room::kFits;
    }
    if (room == Room::kFits || !reopen()) unlock();
    return true;
  }

  // The time prefix is formatted once a second; only the microseconds change
  // per line. Returns the prefix's length.
  std::size_t stampNow(char micros[8]) {
    timeval now{};
    gettimeofday(&now, nullptr);
    if (now.tv_sec != stampSecond) {
      std::tm local{};
      localtime_r(&now.tv_sec, &local);
      stampBytes = std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
      stampSecond = now.tv_sec;
    }
    micros[0] = '.';
    long rest = static_cast<long>(now.tv_usec);
    for (std::size_t digit = 6; digit > 0; --digit, rest /= 10) micros[digit] = static_cast<char>('0' + rest % 10);
    micros[7] = ' ';
    return stampBytes + 8;
  }

  // A line that would take the file past the limit: the buffered lines go
  // first, then the file rolls over unless it has room after all (another
  // process rolled it over). Both are one batch: they share its wait.
  [[gnu::cold, gnu::noinline]] void makeRoom(std::size_t bytes) {
    if (roomDeferred) return;
    lockDeadline = {};
    drain();
    settle(bytes);
    unlock();
  }

  // One line: the prefix, the pieces and a newline.
  void write(std::string_view kind, std::initializer_list<std::string_view> pieces, bool urgent) {
    char micros[8];
    std::size_t bytes = stampNow(micros) + kind.size() + 1;
    for (std::string_view piece : pieces) bytes += piece.size();
    choosePath();
    if (fd < 0 && !path.empty()) fd = openPath();
    if (fd >= 0 && size > 0 && size + static_cast<std::int64_t>(bytes) > limit) makeRoom(bytes);
    if (fd >= 0 && pendingBytes + bytes > kBufferBytes) drain();
    char* out = nullptr;
    if (fd >= 0 && bytes <= kBufferBytes) {
      out = pending.get() + pendingBytes;
    } else {
      large.resize(bytes);
      out = large.data();
    }
    char* end = out;
    const auto put = [&end](std::string_view piece) {
      if (!piece.empty()) std::memcpy(end, piece.data(), piece.size());
      end += piece.size();
    };
    put({stamp, stampBytes});
    put({micros, sizeof micros});
    put(kind);
    for (std::string_view piece : pieces) put(piece);
    *end++ = '\n';
    if (fd >= 0) {
      if (out == large.data()) {
        writeOut(out, bytes);
      } else {
        pendingBytes += bytes;
        size += static_cast<std::int64_t>(bytes);
      }
      if (urgent) drain();
    }
    if (observer) observer(std::string(out, bytes));
  }
};

LogManager::LogManager() : impl_(std::make_unique<Impl>()) {}

LogManager::~LogManager() { impl_->close(); }

void LogManager::appendMsg(const std::string& text) { appendMsg(std::initializer_list<std::string_view>{text}); }

void LogManager::appendMsg(std::initializer_list<std::string_view> pieces) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->write("MSG ", pieces, false);
}

void LogManager::appendError(const std::string& location, const std::string& message) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->write("ERROR ", {location, " : ", message}, true);
}

void LogManager::appendError(int code, const std::string& location, const std::string& message) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  const std::string codeText = std::to_string(code);
  impl_->write(code == 0 ? "STEP " : "ERROR ", {"[", codeText, "] ", location, " : ", message}, true);
}

void LogManager::setLogFilePath(const std::string& path) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->close();
  impl_->path = path;
  impl_->pathChosen = true;
}

void LogManager::setLogFileLimit(std::int64_t bytes) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->limit = bytes > 0 ? bytes : kDefaultFileLimit;
}

void LogManager::setLineObserver(std::function<void(const std::string&)> observer) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->observer = std::move(observer);
}

void LogManager::flush() {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->drain();
}

}  // namespace MarvaneSpace
