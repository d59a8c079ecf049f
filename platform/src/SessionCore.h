#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "MVNService/ModelSchema.h"
#include "MVNService/PlatformTypes.h"

struct sqlite3;
struct sqlite3_stmt;

namespace MarvaneSpace {

class MVNSession;

// How long a connection waits for a lock that another one holds.
constexpr int kBusyTimeoutMs = 2000;

// A table as the open file holds it.
struct TableInfo {
  std::vector<ColumnSchema> columns;
  std::unordered_map<std::string, std::size_t> position;  // column name -> index

  // What a read of the table fetches, made when the schema is loaded: "id"
  // and every readable column, their type codes, and the statement text.
  std::vector<std::string> readNames;
  std::vector<int> readTypes;
  std::string selectSql;  // "SELECT id, ... FROM table"
  std::string quotedName;
  // Tells this load of the table from every other of any file: rows of one
  // layout have the same columns in the same slots.
  std::uint64_t layout = 0;

  const ColumnSchema* find(const std::string& column) const {
    auto it = position.find(column);
    return it == position.end() ? nullptr : &columns[it->second];
  }
  // As find, but a name in other letter case also names its column, as it
  // does in SQL ("Cindex_14" is "CIndex_14").
  const ColumnSchema* findAnyCase(const std::string& column) const;
};

// Whether two names differ at most in the letter case of ASCII letters, as
// SQLite compares identifiers.
inline bool sameLetters(std::string_view a, std::string_view b) {
  auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (upper(a[i]) != upper(b[i])) return false;
  }
  return true;
}

inline const ColumnSchema* TableInfo::findAnyCase(const std::string& column) const {
  if (const ColumnSchema* exact = find(column)) return exact;
  for (const ColumnSchema& stored : columns) {
    if (sameLetters(stored.name, column)) return &stored;
  }
  return nullptr;
}

// A file or folder as the system knows it, whatever name reaches it.
struct FileKey {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  bool operator==(const FileKey& other) const { return device == other.device && inode == other.inode; }
};

// How many times a call that finds its file replaced by another process
// meanwhile takes the file then at the name again.
constexpr int kPlaceAttempts = 8;

// The file `path` names, links followed, or the open file `fd`; false when there is none.
bool fileKeyOf(const std::string& path, FileKey& key);
bool fileKeyOf(int fd, FileKey& key);
// Whether `path` names a regular file of no bytes: the claim of a create
// that is putting its file in place.
bool isEmptyFile(const std::string& path);
// Whether the file the connection has open no longer has the name it was
// opened by: another file was put at the name, or the file was removed.
bool movedFromItsName(sqlite3* db);

// What a database file says about itself.
struct FileIdentity {
  std::string modelName;
  std::string modelCode;
  int versionNo = 0;
  std::string description;
};

// A prepared statement that finalizes itself.
class Statement {
 public:
  Statement() = default;
  explicit Statement(sqlite3_stmt* stmt) : stmt_(stmt) {}
  ~Statement();
  Statement(Statement&& other) noexcept : stmt_(other.stmt_) { other.stmt_ = nullptr; }
  Statement& operator=(Statement&& other) noexcept;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

// A value bound to a statement parameter.
struct BoundValue {
  enum Kind { kInteger, kDouble, kText, kBlob, kNull } kind = kNull;
  std::int64_t integer = 0;
  double real = 0.0;
  const std::string* text = nullptr;  // borrowed: lives as long as the call
  std::string ownText;                // used when the text had to be rewritten
  const void* blob = nullptr;
  int blobBytes = 0;

  static BoundValue textOf(const std::string& borrowed) {
    BoundValue value;
    value.kind = kText;
    value.text = &borrowed;
    return value;
  }
};

// A statement made of a head and a shape of conditions and ordering: the
// conditions' columns, operations and connectors, but not their values,
// which are bound at each use. Made, checked and prepared the first time a
// table sees that shape.
struct ConditionedStatement {
  Statement stmt;
  std::string text;
  const TableInfo* table = nullptr;
};
using ConditionedStatements = std::unordered_map<std::string, ConditionedStatement>;

// The last insert and the last update of a table, kept with the columns
// they name, so that a batch of rows of one table makes and checks them
// once; a row whose columns are a fixed list (RowValues::fixedColumns) is
// checked by that list alone.
struct RowStatement {
  std::vector<std::string> columns;
  const void* fixedColumns = nullptr;
  std::string text;                    // the insert, or the update without its WHERE clause
  Statement insert;
  ConditionedStatements updatesByShape;  // the update with each shape of conditions
};

// The connection behind one session: statements, the pending transaction,
// the ids inserted since the last commit and the file's schema.
struct SessionCore {
  ~SessionCore();

  // Opens a file of this platform for reading and writing; a file that is
  // read-only, foreign or damaged (PRAGMA quick_check), and a path that
  // FileHelper::checkDatabasePath refuses, are refused. A file that another
  // connection keeps locked past the busy timeout is refused as locked, with
  // SQLite's busy code. A file that another process puts in place at the
  // name meanwhile is opened in place of the one it replaces, and an empty
  // file, a create's claim, is waited for within the busy timeout.
  static ResultMsg open(const std::string& path, std::unique_ptr<SessionCore>& core);

  // Statements are prepared once per connection and reset after use.
  ResultMsg prepare(const std::string& sql, sqlite3_stmt*& stmt);
  // prepare, then bind values[i] to parameter i + 1.
  ResultMsg prepareBound(const std::string& sql, const std::vector<BoundValue>& values, sqlite3_stmt*& stmt);
  ResultMsg exec(const std::string& sql);
  // A borrowed text is bound in place, a text of the value's own is copied.
  ResultMsg bind(sqlite3_stmt* stmt, int index, const BoundValue& value);

  // Starts the write transaction unless one is open; refuses while the
  // session is broken, and after a lost batch until the next commit.
  ResultMsg beginWrite();
  // Records a statement that changed data; errors roll nothing back by themselves.
  void notePending(const std::string& sql);
  void noteInserted(std::int64_t id) { insertedIds_.push_back(id); }
  ResultMsg writeIdentity(const FileIdentity& fileIdentity);
  // To be called after a failed write. A failure of the storage rolls back
  // everything pending, so that a batch is never stored in part, and makes
  // the next commit fail instead of pretending that the earlier changes were
  // stored; a change refused on its own (a constraint) leaves the rest pending.
  ResultMsg writeFailed(int rc, const std::string& what);
  // A commit that finds the file locked by another connection keeps the
  // pending changes and their ids for the next commit when `keepWhenBusy`,
  // and rolls them back otherwise (before a close, or for a step that must
  // not stay pending). Any other failure rolls back everything pending.
  ResultMsg commit(bool keepWhenBusy);
  void rollback();
  // Rolls back the open transaction when no change has been made in it: a
  // write transaction begun for a read alone must not keep the write lock.
  void endUnchanged() {
    if (inTransaction_ && !changed_) rollback();
  }
  bool hasPending() const { return inTransaction_; }
  void finalizeStatements();

  // Reads every page of the file once, so that damage shows before any row is touched.
  ResultMsg checkIntact();
  ResultMsg loadSchema();
  const TableInfo* table(const std::string& name) const;
  ResultMsg requireTable(const std::string& name, const TableInfo*& info) const;

  ResultMsg error(int rc, const std::string& what) const;

  sqlite3* db = nullptr;
  MVNSession* owner = nullptr;
  std::string path;
  FileKey key;  // the file opened
  FileIdentity identity;
  std::map<std::string, TableInfo> schema;

  // Per table; see RowStatement. Emptied whenever the schema is loaded.
  std::unordered_map<std::string, RowStatement> inserts;
  std::unordered_map<std::string, RowStatement> updates;
  // Reads, checks and deletes by their kind, table and shape; see ConditionedStatement.
  ConditionedStatements conditioned;
  std::string keyScratch;              // the key being looked up, built without allocating

 private:
  ResultMsg openFile(const std::string& filePath);
  void clearPending();
  // Whether SQLite kept the open transaction through the failure `rc`, with
  // the storage sound.
  bool transactionKept(int rc) const;

  std::unordered_map<std::string, Statement> statements_;
  std::vector<std::int64_t> insertedIds_;
  bool inTransaction_ = false;
  bool changed_ = false;  // a change was made in the open transaction
  std::string lostPending_;  // why changes reported as pending were rolled back
  std::string broken_;       // why the file can no longer be written
  std::size_t sqlTextStatements_ = 0;
};

// What the system says of the entry `path` names; a symbolic link is taken
// as itself. `mountRoot` holds where the system tells the root of a mount,
// a bind mount within one file system included. False when nothing is read.
struct FileStatus {
  FileKey key;
  bool folder = false;
  bool mountRoot = false;
};
bool statusOf(const std::string& path, FileStatus& status);

// The database files that the open sessions of this process hold and the
// folders holding them, as they were when opened.
std::vector<FileKey> openDatabaseKeys();

// Database files are created under a temporary name and linked into place
// only once complete, so a failed creation leaves nothing behind. `placed`,
// when given, receives the file put at the name.
ResultMsg createDatabaseFile(const std::string& path, const FileIdentity& identity,
                             const std::vector<TableSchema>& tables,
                             const std::vector<ModelSchema>& catalog, FileKey* placed = nullptr);

// Renames the complete database file `staging` to `path`. An existing file
// there is replaced only with `replace` (else "file already exists"), and
// only under its exclusive lock, taken within the busy timeout and held until
// the new file has the name: its hot journal is rolled back into it, a
// connection writing it makes this fail with "locked", and none commits into
// it once replaced. A file that another process puts at the name meanwhile
// fails a create with "file already exists" and is taken again by a
// replacement, kPlaceAttempts times at most. No journal is left beside the
// new file. On failure `staging` is the caller's to remove.
ResultMsg placeDatabaseFile(const std::string& staging, const std::string& path, bool replace);

// Table names must not be the platform's own; no column may be "id".
ResultMsg checkSchemaNames(const std::vector<TableSchema>& tables);

// SQL text for a quoted identifier. Inline, like TableInfo::find, so that
// the condition parsing builds on its own (the fuzz target links only it).
inline std::string quoteIdentifier(const std::string& name) {
  std::string quoted = "\"";
  for (char c : name) {
    quoted += c;
    if (c == '"') quoted += '"';
  }
  return quoted + "\"";
}

// The declared type of a column of the given kind, with its default.
const char* columnDeclaration(int kind);
std::string createTableSql(const TableSchema& table);

}  // namespace MarvaneSpace
