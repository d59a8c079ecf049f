/*
 * Holds one SQLite connection together with the schema read from it, its cached statements and the
 * state of the pending write transaction. open() repeats openFile() while other processes are
 * putting a file in place, and openFile() accepts a file only after reading its identity, checking
 * it for damage and loading its schema. Writes go from beginWrite() to commit(); a failed one
 * passes through writeFailed(), which decides whether the pending changes survive. A list shared
 * by the process records which files are open. createDatabaseFile() builds a new file under a
 * staging name before it is placed.
 */
#include "SessionCore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <mutex>
#include <thread>

#include "MVNService/FileHelper.h"
#include "MVNService/MVNSession.h"
#include "MVNService/StringHelper.h"
#include "ModelCatalog.h"
#include "NumberText.h"

namespace MarvaneSpace {
namespace {

constexpr std::size_t kSqlTextLimit = 8192;
constexpr const char* kMetaTable = "MVN_Meta";

// Counts up across all sessions, so a table gets a number at each schema load that no other load
// in this process has given out.
std::atomic<std::uint64_t> lastLayout{0};

// The file and folder of every open session, for the folder helper.
std::mutex openFilesMutex;
// The key is the core's address, so ~SessionCore() must erase the entry before that address can be
// used again.
std::map<const SessionCore*, std::vector<FileKey>> openFiles;

FileKey keyOf(const struct statx& read) {
  // The major device number fills the upper 32 bits and the minor the lower: device 8:1 becomes
  // 0x800000001. Together with the inode this identifies a file however its path is spelled.
  return {(static_cast<std::uint64_t>(read.stx_dev_major) << 32) | read.stx_dev_minor, read.stx_ino};
}

// With AT_EMPTY_PATH and an empty path, folder is itself the descriptor asked about. With flags 0
// a symbolic link is followed. key is left alone on failure.
bool fileKeyAt(int folder, const char* path, int flags, FileKey& key) {
  struct statx read {};
  if (statx(folder, path, flags, STATX_INO, &read) != 0) return false;
  key = keyOf(read);
  return true;
}

void registerOpenFile(const SessionCore* core) {
  std::error_code ec;
  // Links are resolved here because statusOf() does not follow them. If that fails, the core is
  // entered with no keys and the session opens all the same.
  const std::filesystem::path file = std::filesystem::canonical(core->path, ec);
  std::vector<FileKey> keys;
  for (const std::filesystem::path& path : {file, file.parent_path()}) {
    FileStatus status;
    if (!ec && statusOf(path.string(), status)) keys.push_back(status.key);
  }
  std::lock_guard<std::mutex> lock(openFilesMutex);
  openFiles[core] = std::move(keys);
}

}  // namespace

// Describes the directory entry itself: for a symbolic link that is the link, not its target.
bool statusOf(const std::string& path, FileStatus& status) {
  struct statx read {};
  if (statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_TYPE | STATX_INO, &read) != 0) return false;
  status.key = keyOf(read);
  status.folder = S_ISDIR(read.stx_mode);
  // The mask tells whether the attribute is reported at all. Both bits must be set, so an unknown
  // answer counts as no mount root.
  status.mountRoot = (read.stx_attributes_mask & read.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
  return true;
}

bool fileKeyOf(const std::string& path, FileKey& key) { return fileKeyAt(AT_FDCWD, path.c_str(), 0, key); }

bool fileKeyOf(int fd, FileKey& key) { return fileKeyAt(fd, "", AT_EMPTY_PATH, key); }

bool isEmptyFile(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_size == 0;
}

bool movedFromItsName(sqlite3* db) {
  int moved = 0;
  // When SQLite cannot answer, the file counts as not moved.
  return sqlite3_file_control(db, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved != 0;
}

// Returns a copy that may be out of date once the lock is released. A key appears more than once
// when several sessions share a file or a folder.
std::vector<FileKey> openDatabaseKeys() {
  std::lock_guard<std::mutex> lock(openFilesMutex);
  std::vector<FileKey> keys;
  for (const auto& entry : openFiles) keys.insert(keys.end(), entry.second.begin(), entry.second.end());
  return keys;
}

// kindOfDeclaredType() reads these types back from the file, so the two functions must change
// together. "DOUBLE BLOB" still has BLOB affinity, since SQLite looks for BLOB in a type name
// before it looks for DOUB.
const char* columnDeclaration(int kind) {
  switch (kind) {
    case kColumnInteger: return "INTEGER NOT NULL DEFAULT 0";
    case kColumnDouble: return "REAL NOT NULL DEFAULT 0.0";
    case kColumnCharBlob: return "BLOB";
    case kColumnDoubleBlob: return "DOUBLE BLOB";
    default: return "TEXT NOT NULL DEFAULT ''";
  }
}

namespace {

int kindOfDeclaredType(std::string type) {
  type = StringHelper::strToUpper(type);
  if (type.rfind("INTEGER", 0) == 0) return kColumnInteger;
  if (type.rfind("REAL", 0) == 0) return kColumnDouble;
  if (type == "BLOB") return kColumnCharBlob;
  if (type == "DOUBLE BLOB") return kColumnDoubleBlob;
  return kColumnText;
}

std::string columnText(sqlite3_stmt* stmt, int index) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, index));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, index)))
              : std::string();
}

// Errors after which the storage itself is in doubt, not just one change.
bool isStorageFailure(int rc) {
  // openFile() turns extended result codes on, and their low byte is the primary code:
  // SQLITE_IOERR_WRITE is 778, and 778 & 0xff is 10, SQLITE_IOERR.
  switch (rc & 0xff) {
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
    case SQLITE_NOMEM:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_PROTOCOL:
      return true;
    default:
      return false;
  }
}

// Another connection holds a lock that keeps this one out.
bool isLockedOut(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

}  // namespace

// The refused prefixes are those loadSchema() leaves out, so a table named that way would be
// created but missing from the schema. "id" is refused because createTableSql() adds that column
// itself.
ResultMsg checkSchemaNames(const std::vector<TableSchema>& tables) {
  for (const TableSchema& table : tables) {
    if (table.name.empty() || table.name.rfind("MVN_", 0) == 0 ||
        table.name.rfind("sqlite_", 0) == 0) {
      return {1, "invalid table name '" + table.name + "'"};
    }
    for (const ColumnSchema& column : table.columns) {
      if (column.name.empty() || column.name == "id") {
        return {1, "invalid column name '" + column.name + "' in table " + table.name};
      }
    }
  }
  return {};
}

std::string createTableSql(const TableSchema& table) {
  std::string sql = "CREATE TABLE " + quoteIdentifier(table.name) +
                    " (id INTEGER PRIMARY KEY AUTOINCREMENT";
  for (const ColumnSchema& column : table.columns) {
    sql += ", " + quoteIdentifier(column.name) + " " + columnDeclaration(column.kind);
  }
  return sql + ")";
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

// The statement held so far is finalized and the source is emptied, so that each handle is
// finalized exactly once.
Statement& Statement::operator=(Statement&& other) noexcept {
  if (this != &other) {
    sqlite3_finalize(stmt_);
    stmt_ = other.stmt_;
    other.stmt_ = nullptr;
  }
  return *this;
}

// The core leaves both shared lists before anything is torn down, so that no lookup finds it half
// closed. Statements go before the connection, which sqlite3_close_v2() would otherwise keep alive
// until the last of them is finalized.
SessionCore::~SessionCore() {
  unregisterCatalog(this);
  {
    std::lock_guard<std::mutex> lock(openFilesMutex);
    openFiles.erase(this);
  }
  if (inTransaction_) rollback();
  finalizeStatements();
  sqlite3_close_v2(db);
}

// Must run before any further call on db, because sqlite3_errmsg() describes the latest one. An rc
// of SQLITE_OK is turned into 1, so the result never reads as success.
ResultMsg SessionCore::error(int rc, const std::string& what) const {
  std::string message = what + ": ";
  message += db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  message += " (SQLite code " + StringHelper::int2String(rc) + ")";
  return {rc == SQLITE_OK ? 1 : rc, message};
}

ResultMsg SessionCore::open(const std::string& path, std::unique_ptr<SessionCore>& core) {
  if (ResultMsg refused = FileHelper::checkDatabasePath(path); refused.code != 0) return refused;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return {1, "database file does not exist: " + path};
  if (!std::filesystem::is_regular_file(path, ec)) return {1, "not a database file: " + path};

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyTimeoutMs);
  for (int replaced = 0;;) {
    // Each attempt starts with a fresh core, and the caller's pointer is set only on success.
    auto opened = std::make_unique<SessionCore>();
    ResultMsg result = opened->openFile(path);
    // Both asked before whether the open file still has the name, so that a
    // file put at the name meanwhile shows as a move: whether the name holds
    // a create's claim, and the file at the name.
    const bool claimed = result.code != 0 && isEmptyFile(path);
    const bool named = fileKeyOf(path, opened->key);
    const bool moved = opened->db && (!named || movedFromItsName(opened->db));
    if (result.code == 0 && !moved) {
      registerOpenFile(opened.get());
      core = std::move(opened);
      return {};
    }
    // Another process is putting a file in place at the name: a create
    // claims the name with an empty file first, and a replacement renames
    // its file over the one opened here. What is at the name then is opened.
    const bool placing = moved ? ++replaced < kPlaceAttempts : claimed;
    // After a move the next attempt follows at once, until kPlaceAttempts moves have been counted.
    // An empty claim has no count and is polled every millisecond. The deadline ends both.
    if (!placing || std::chrono::steady_clock::now() >= deadline) {
      if (result.code != 0) return result;
      return {1, path + " was replaced by other processes " + std::to_string(replaced) +
                     " times while it was being opened; it is not opened"};
    }
    if (!moved) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

ResultMsg SessionCore::openFile(const std::string& filePath) {
  path = filePath;
  // SQLITE_OPEN_NOMUTEX leaves out the connection's own locking, so only one thread at a time may
  // use this core.
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                           nullptr);
  // SQLite usually hands back a connection even when opening fails. error() reads its message, and
  // the destructor closes it.
  if (rc != SQLITE_OK) return error(rc, "cannot open " + path);
  // SQLite falls back to reading only when the file cannot be written.
  if (sqlite3_db_readonly(db, "main") == 1) return {SQLITE_READONLY, "the file cannot be written: " + path};
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);

  // A file that another connection keeps locked says nothing about its kind.
  auto refused = [&filePath](const ResultMsg& failure, const char* meaning) -> ResultMsg {
    if (isLockedOut(failure.code)) {
      return {failure.code, "the file is locked by another connection: " + filePath + " (" + sqlite3_errstr(failure.code) + ")"};
    }
    // Without a meaning the failure passes through unchanged; that is used once the file has been
    // recognised as one of this platform.
    if (!meaning) return failure;
    return {failure.code, meaning + filePath + " (" + failure.message + ")"};
  };
  constexpr const char* kForeign = "not a database file of this platform: ";
  // sqlite3_open_v2() does not yet read the file, so content that is no database shows up only in
  // these first statements. Both of them therefore report it in the same words.
  ResultMsg result = exec("PRAGMA synchronous=FULL");
  if (result.code != 0) return refused(result, kForeign);

  sqlite3_stmt* stmt = nullptr;
  result = prepare(std::string("SELECT key, value FROM ") + kMetaTable, stmt);
  if (result.code != 0) return refused(result, kForeign);
  // Entries with other keys are skipped, and a missing entry leaves its field at the default.
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    const std::string entry = columnText(stmt, 0);
    const std::string value = columnText(stmt, 1);
    if (entry == "modelName") identity.modelName = value;
    else if (entry == "modelCode") identity.modelCode = value;
    else if (entry == "versionNo") identity.versionNo = StringHelper::string2int(value);
    else if (entry == "description") identity.description = value;
  }
  sqlite3_reset(stmt);
  if (rc != SQLITE_DONE) return refused(error(rc, "cannot read " + path), nullptr);
  result = checkIntact();
  if (result.code != 0) return refused(result, nullptr);
  result = loadSchema();
  if (result.code != 0) return refused(result, nullptr);
  return {};
}

ResultMsg SessionCore::checkIntact() {
  sqlite3_stmt* stmt = nullptr;
  ResultMsg result = prepare("PRAGMA quick_check", stmt);
  if (result.code != 0) return result;
  std::string verdict;
  int rc;
  // quick_check gives the single row "ok" or one row for each problem. Only the first is reported,
  // but all are stepped through so that a read error on the way still shows in rc.
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    if (verdict.empty()) verdict = columnText(stmt, 0);
  }
  sqlite3_reset(stmt);
  if (rc != SQLITE_DONE) return error(rc, "the file is damaged: " + path);
  if (verdict != "ok") return {SQLITE_CORRUPT, "the file is damaged: " + path + " (" + verdict + ")"};
  return {};
}

// Statements are cached by their exact SQL text, and the same text gives back the same handle,
// reset and with its bindings cleared. A caller must therefore be done with a statement's rows
// before the same text is prepared again. The cache owns the handle, which is gone after
// finalizeStatements().
ResultMsg SessionCore::prepare(const std::string& sql, sqlite3_stmt*& stmt) {
  auto it = statements_.find(sql);
  if (it == statements_.end()) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v3(db, sql.c_str(), static_cast<int>(sql.size()),
                                SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    if (rc != SQLITE_OK) return error(rc, "cannot prepare statement");
    it = statements_.emplace(sql, Statement(raw)).first;
  } else {
    sqlite3_reset(it->second.get());
    sqlite3_clear_bindings(it->second.get());
  }
  stmt = it->second.get();
  return {};
}

// values[0] goes to ?1, values[1] to ?2 and so on. Text and blobs may be bound without a copy, so
// values and what they point to must outlive the stepping.
ResultMsg SessionCore::prepareBound(const std::string& sql, const std::vector<BoundValue>& values,
                                    sqlite3_stmt*& stmt) {
  ResultMsg result = prepare(sql, stmt);
  for (std::size_t i = 0; result.code == 0 && i < values.size(); ++i) {
    result = bind(stmt, static_cast<int>(i + 1), values[i]);
  }
  return result;
}

ResultMsg SessionCore::exec(const std::string& sql) {
  char* message = nullptr;
  int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
  // Freed unread, because error() takes the text from the connection.
  sqlite3_free(message);
  if (rc != SQLITE_OK) return error(rc, "statement failed: " + sql);
  return {};
}

// Text behind a pointer and blobs are bound without a copy and must live until the statement is
// reset or bound anew. ownText is copied, since it lives no longer than the BoundValue itself.
ResultMsg SessionCore::bind(sqlite3_stmt* stmt, int index, const BoundValue& value) {
  int rc = SQLITE_OK;
  switch (value.kind) {
    case BoundValue::kInteger: rc = sqlite3_bind_int64(stmt, index, value.integer); break;
    case BoundValue::kDouble:
      // sizeof counts the terminating zero, so one is taken off: "nan" is bound with 3 bytes.
      rc = std::isnan(value.real) ? sqlite3_bind_text(stmt, index, kNaNText, sizeof kNaNText - 1, SQLITE_STATIC)
                                  : sqlite3_bind_double(stmt, index, value.real);
      break;
    case BoundValue::kText:
      rc = value.text ? sqlite3_bind_text64(stmt, index, value.text->data(), value.text->size(), SQLITE_STATIC,
                                            SQLITE_UTF8)
                      : sqlite3_bind_text64(stmt, index, value.ownText.data(), value.ownText.size(),
                                            SQLITE_TRANSIENT, SQLITE_UTF8);
      break;
    case BoundValue::kBlob:
      // A blob without bytes is stored as NULL, so reading it back cannot tell the two apart.
      rc = value.blobBytes > 0 ? sqlite3_bind_blob(stmt, index, value.blob, value.blobBytes, SQLITE_STATIC)
                               : sqlite3_bind_null(stmt, index);
      break;
    case BoundValue::kNull: rc = sqlite3_bind_null(stmt, index); break;
  }
  return rc == SQLITE_OK ? ResultMsg{} : error(rc, "cannot bind a value");
}

ResultMsg SessionCore::beginWrite() {
  if (!broken_.empty()) return {SQLITE_IOERR, broken_};
  // Changes made after a lost batch would be committed without it.
  if (!lostPending_.empty()) return {SQLITE_ABORT, lostPending_ + "; no change is taken until the next commit"};
  // A batch already open is joined, so changes from several calls are committed together.
  if (inTransaction_) return {};
  if (sqlite3_db_readonly(db, "main") == 1) {
    return {SQLITE_READONLY, "the file is open for reading only: " + path};
  }
  // IMMEDIATE takes the write lock now, so a file busy with another writer is reported here and
  // not at the first change.
  ResultMsg result = exec("BEGIN IMMEDIATE");
  if (result.code != 0) return result;
  inTransaction_ = true;
  return {};
}

void SessionCore::notePending(const std::string& sql) {
  changed_ = true;
  if (!owner) return;
  // The length is tested before the text is added, so the last statement may carry sqlText past
  // the limit. After that a single note is added, and clearPending() makes room for a new one.
  if (owner->sqlText.size() < kSqlTextLimit) {
    owner->sqlText += sql;
    owner->sqlText += ";\n";
  } else if (sqlTextStatements_ == 0) {
    owner->sqlText += "-- further statements not shown\n";
    sqlTextStatements_ = 1;
  }
}

ResultMsg SessionCore::writeFailed(int rc, const std::string& what) {
  // The message is taken before rollback(), whose own statement would replace it on the
  // connection.
  ResultMsg result = error(rc, what);
  if (!inTransaction_) return result;
  // A change refused on its own (a constraint, a busy file) is undone alone.
  // After a failure of the storage the pending changes are stored together
  // or not at all: SQLite may have given up the whole transaction already
  // (I/O error, full disk) or only this statement (a journal that could not
  // be opened); either way the rest goes too, and the next commit says so.
  if (transactionKept(rc)) return result;
  rollback();
  // Set after rollback(), which empties lostPending_ by way of clearPending().
  lostPending_ = "the pending changes were rolled back after an earlier error: " + result.message;
  return result;
}

// Autocommit is off while SQLite still has the transaction open. That alone is not enough: after a
// storage failure the rest is given up even if SQLite kept it.
bool SessionCore::transactionKept(int rc) const { return sqlite3_get_autocommit(db) == 0 && !isStorageFailure(rc); }

ResultMsg SessionCore::commit(bool keepWhenBusy) {
  // A lost batch is reported once. clearPending() drops the note with it, so beginWrite() accepts
  // changes again after this failed commit.
  if (!lostPending_.empty()) {
    ResultMsg lost{SQLITE_ABORT, lostPending_};
    clearPending();
    return lost;
  }
  if (!inTransaction_) return {};
  int rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    ResultMsg failed = error(rc, "commit failed");
    // A COMMIT that met a busy file leaves the transaction open; trying
    // again once the other connection lets go stores it whole.
    if (keepWhenBusy && transactionKept(rc)) {
      failed.message += "; the pending changes are kept for the next commit";
      return failed;
    }
    // May set broken_, which then replaces the usual ending of the message.
    rollback();
    failed.message += broken_.empty() ? "; the pending changes were rolled back" : "; " + broken_;
    return failed;
  }
  ResultMsg result;
  // On success the message carries the collected ids: 4, 7 and 9 give "4;7;9". It must be built
  // before clearPending() empties the list.
  for (std::size_t i = 0; i < insertedIds_.size(); ++i) {
    if (i) result.message += ';';
    result.message += std::to_string(insertedIds_[i]);
  }
  clearPending();
  return result;
}

void SessionCore::rollback() {
  // SQLite may have rolled back by itself already, and a ROLLBACK would then fail without need.
  // The core counts as broken only if the transaction is still open after a failed ROLLBACK, and
  // from then on beginWrite() refuses all changes.
  if (sqlite3_get_autocommit(db) == 0 &&
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr) != SQLITE_OK &&
      sqlite3_get_autocommit(db) == 0) {
    broken_ = "the file could not be rolled back after a failed write and must be opened again: " +
              std::string(sqlite3_errmsg(db));
  }
  clearPending();
}

ResultMsg SessionCore::writeIdentity(const FileIdentity& fileIdentity) {
  // The array owns the strings for the whole loop, so they can be bound without a copy. All passes
  // use the same SQL text and thus one cached statement.
  const std::pair<const char*, std::string> entries[] = {
      {"modelName", fileIdentity.modelName},
      {"modelCode", fileIdentity.modelCode},
      {"versionNo", StringHelper::int2String(fileIdentity.versionNo)},
      {"description", fileIdentity.description}};
  for (const auto& entry : entries) {
    sqlite3_stmt* stmt = nullptr;
    ResultMsg result = prepare(std::string("INSERT OR REPLACE INTO ") + kMetaTable + " VALUES (?1, ?2)", stmt);
    if (result.code != 0) return result;
    sqlite3_bind_text(stmt, 1, entry.first, -1, SQLITE_STATIC);
    sqlite3_bind_text(stmt, 2, entry.second.data(), static_cast<int>(entry.second.size()), SQLITE_STATIC);
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    if (rc != SQLITE_DONE) return writeFailed(rc, "cannot write the file's identity");
  }
  return {};
}

void SessionCore::finalizeStatements() {
  inserts.clear();
  updates.clear();
  conditioned.clear();
  statements_.clear();
}

// Leaves broken_ as it is: a connection that could not be rolled back stays unusable for writing
// until the file is opened again.
void SessionCore::clearPending() {
  inTransaction_ = false;
  changed_ = false;
  lostPending_.clear();
  insertedIds_.clear();
  sqlTextStatements_ = 0;
  if (owner) owner->sqlText.clear();
}

ResultMsg SessionCore::loadSchema() {
  sqlite3_stmt* tables = nullptr;
  // An underscore is a wildcard in LIKE, hence the ESCAPE: without it 'MVN_%' would also hide a
  // table named MVNxData.
  ResultMsg result = prepare(
      "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'MVN\\_%' ESCAPE '\\' "
      "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name",
      tables);
  if (result.code != 0) return result;
  std::vector<std::string> names;
  int rc;
  while ((rc = sqlite3_step(tables)) == SQLITE_ROW) names.push_back(columnText(tables, 0));
  sqlite3_reset(tables);
  if (rc != SQLITE_DONE) return error(rc, "cannot read the schema of " + path);

  // The new schema is built aside and moved in at the end, so a failure on the way leaves the
  // former one in place.
  std::map<std::string, TableInfo> loaded;
  for (const std::string& name : names) {
    sqlite3_stmt* info = nullptr;
    // The table name is a bound parameter here, so it needs no quoting and one cached statement
    // serves all tables.
    result = prepare("SELECT name, type FROM pragma_table_info(?1)", info);
    if (result.code != 0) return result;
    sqlite3_bind_text(info, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    TableInfo& table = loaded[name];
    while ((rc = sqlite3_step(info)) == SQLITE_ROW) {
      std::string column = columnText(info, 0);
      if (column == "id") continue;
      // The position is the index in columns, which leaves id out: for id, a, b it is 0 for a and
      // 1 for b.
      table.position.emplace(column, table.columns.size());
      table.columns.push_back({column, kindOfDeclaredType(columnText(info, 1))});
    }
    sqlite3_reset(info);
    if (rc != SQLITE_DONE) return error(rc, "cannot read the columns of " + name);
    // Entry 0 stands for id, the first column selected, so entry i of readNames and readTypes
    // describes result column i of selectSql.
    table.readNames.assign(1, "id");
    table.readTypes.assign(1, kColumnInteger);
    table.selectSql = "SELECT id";
    for (const ColumnSchema& column : table.columns) {
      // Relies on the blob kinds having values above kColumnDouble. With a REAL, b BLOB and c
      // REAL, readNames is id, a, c, so c is result column 2 here and also has position 2 only
      // because id takes the place of b; the two numberings are separate.
      if (column.kind > kColumnDouble) continue;  // blobs are read on their own
      table.readNames.push_back(column.name);
      table.readTypes.push_back(column.kind);
      table.selectSql += ", " + quoteIdentifier(column.name);
    }
    table.quotedName = quoteIdentifier(name);
    table.selectSql += " FROM " + table.quotedName;
    table.layout = ++lastLayout;
  }
  // The statements kept for tables refer to the schema they were made for.
  inserts.clear();
  updates.clear();
  conditioned.clear();
  schema = std::move(loaded);
  return {};
}

// The pointer is valid until the next loadSchema(), which replaces the whole map.
const TableInfo* SessionCore::table(const std::string& name) const {
  auto it = schema.find(name);
  return it == schema.end() ? nullptr : &it->second;
}

ResultMsg SessionCore::requireTable(const std::string& name, const TableInfo*& info) const {
  info = table(name);
  if (!info) return {SQLITE_ERROR, "no table " + name + " in " + path};
  return {};
}

ResultMsg createDatabaseFile(const std::string& path, const FileIdentity& identity,
                             const std::vector<TableSchema>& tables,
                             const std::vector<ModelSchema>& catalog, FileKey* placed) {
  if (path.empty()) return {1, "no file path given"};
  if (ResultMsg refused = FileHelper::checkDatabasePath(path); refused.code != 0) return refused;
  std::error_code ec;
  // exists() follows links, so a link whose target is missing is noticed only by is_symlink().
  if (std::filesystem::exists(path, ec) || std::filesystem::is_symlink(path, ec)) {
    return {1, "file already exists: " + path};
  }
  ResultMsg result = checkSchemaNames(tables);
  if (result.code != 0) return result;

  // Nothing unfinished ever stands at path itself, and the process id keeps two processes from
  // building in the same file.
  const std::string staging = path + ".creating-" + std::to_string(getpid());
  // Clears what an earlier run may have left, so that the tables are created in an empty file.
  std::filesystem::remove(staging, ec);
  SessionCore core;
  core.path = staging;
  int rc = sqlite3_open_v2(staging.c_str(), &core.db,
                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX |
                               SQLITE_OPEN_EXCLUSIVE,
                           nullptr);
  // Failures after the open go through here, so that the connection is closed before the staging
  // file and its journal are removed. The failure comes in by value with its message already
  // composed, and db is emptied so that the destructor does not close it again.
  auto fail = [&](ResultMsg failure) {
    sqlite3_close_v2(core.db);
    core.db = nullptr;
    std::filesystem::remove(staging, ec);
    std::filesystem::remove(staging + "-journal", ec);
    return failure;
  };
  if (rc != SQLITE_OK) return fail(core.error(rc, "cannot create " + path));
  sqlite3_busy_timeout(core.db, kBusyTimeoutMs);

  // The transaction is begun in plain SQL, so inTransaction_ stays false. writeFailed() then only
  // reports, and fail() discards the staging file as a whole.
  std::vector<std::string> statements = {
      "PRAGMA synchronous=FULL", "BEGIN IMMEDIATE",
      std::string("CREATE TABLE ") + kMetaTable + " (key TEXT PRIMARY KEY, value TEXT NOT NULL)"};
  for (const TableSchema& table : tables) statements.push_back(createTableSql(table));
  for (const std::string& sql : statements) {
    result = core.exec(sql);
    if (result.code != 0) return fail(result);
  }
  result = core.writeIdentity(identity);
  if (result.code != 0) return fail(result);
  // Without models the file gets no catalog tables, and readModel() on it reports that it is not a
  // configuration database.
  if (!catalog.empty()) {
    result = core.exec(kCatalogTablesSql);
    if (result.code != 0) return fail(result);
    for (const ModelSchema& model : catalog) {
      result = writeModel(core, model);
      if (result.code != 0) return fail(result);
    }
  }
  result = core.exec("COMMIT");
  if (result.code != 0) return fail(result);
  // Unlike sqlite3_close_v2(), sqlite3_close() refuses while statements are left, so the cache is
  // emptied first. The plain close lets an error surface before the file is placed.
  core.finalizeStatements();
  rc = sqlite3_close(core.db);
  core.db = nullptr;
  if (rc != SQLITE_OK) return fail({rc, "cannot close " + staging});
  // Read from the staging file before it is placed, so the key counts only if the whole call
  // succeeds. placed may be null.
  if (placed && !fileKeyOf(staging, *placed)) return fail({1, "cannot read what " + staging + " is"});

  result = placeDatabaseFile(staging, path, false);
  return result.code == 0 ? result : fail(result);
}

}  // namespace MarvaneSpace
