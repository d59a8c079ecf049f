/*
 * Reads and writes the rows and blobs of one session's database, and creates or upgrades the files
 * that hold them. A row to be written first gets a statement for its columns, kept per table; row
 * reads, deletes and conditioned updates go through a second kind of cache, keyed by the shape of
 * the conditions, with the values bound anew on each call. Row and blob changes run in the
 * session's write transaction and are noted as pending for a later commit, while upgradeVersion
 * commits by itself. The caches and the key buffer belong to the session core, so managers working
 * on one session share them.
 */
#include "MVNService/InstanceDataManager.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <unordered_map>

#include "MVNService/MVNSession.h"
#include "MVNService/RowValues.h"
#include "MVNService/StoredRow.h"
#include "MVNService/StringHelper.h"
#include "ModelCatalog.h"
#include "NumberText.h"
#include "SessionCore.h"
#include "SqlConditions.h"

namespace MarvaneSpace {
namespace {

ResultMsg noSession() { return {1, "the data manager has no open session"}; }

// The blob column `column` of `table`, or why there is none.
ResultMsg blobColumn(SessionCore& core, const std::string& table, const std::string& column,
                     const ColumnSchema*& blob) {
  const TableInfo* info = nullptr;
  ResultMsg result = core.requireTable(table, info);
  if (result.code != 0) return result;
  blob = info->find(column);
  // The column kinds are ordered: those from kColumnCharBlob up are blobs, those up to
  // kColumnDouble are what a row can write. A new kind has to be placed with both this test and
  // the one in writableRow in mind.
  if (!blob || blob->kind < kColumnCharBlob) return {1, "no blob column '" + column + "' in table " + table};
  return {};
}

// Ids are ints, and a stored row's id is above 0.
bool isPlatformId(std::int64_t id) { return id >= 1 && id <= INT32_MAX; }

ResultMsg idOutOfRange(const std::string& what, std::int64_t id, const std::string& outcome) {
  return {1, what + " has the id " + std::to_string(id) + ", outside the ids this platform handles (1 to " +
                 std::to_string(INT32_MAX) + "); " + outcome};
}

BoundValue integerValue(std::int64_t integer) {
  BoundValue value;
  value.kind = BoundValue::kInteger;
  value.integer = integer;
  return value;
}

// An ITableData seen as the values it stores: each value is bound with the
// type the writer gave it, and text that does not read as the declared
// number is stored as written rather than lost.
class TextRow final : public RowValues {
 public:
  // Holds a reference to the row, not a copy, and text is bound without copying too. The
  // ITableData must therefore stay alive and unchanged until the statement has been stepped.
  explicit TextRow(const ITableData& row) : row_(row) {}
  const std::string& tableName() const override { return row_.tableName; }
  int columnCount() const override { return row_.colCount; }
  const std::string& columnName(int slot) const override { return row_.colName[slot]; }
  void bindValues(RowBinder& binder) const override {
    for (int slot = 0; slot < row_.colCount; ++slot) bindValue(binder, slot);
  }

 private:
  void bindValue(RowBinder& binder, int slot) const {
    const std::string& text = row_.colValue[slot];
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (!text.empty() && row_.colType[slot] == kColumnInteger) {
      std::int64_t integer = 0;
      const auto parsed = std::from_chars(begin, end, integer);
      // Both tests are needed: from_chars stops quietly at the first character it cannot use. "12"
      // is bound as the integer 12; "12a" parses as 12 but leaves ptr before the end, so it goes
      // on to the text binding below, as does a number too large for 64 bits.
      if (parsed.ec == std::errc() && parsed.ptr == end) return binder.integer(integer);
    } else if (!text.empty() && row_.colType[slot] == kColumnDouble) {
      double real = 0.0;
      const auto parsed = std::from_chars(begin, end, real);
      if (parsed.ec == std::errc() && parsed.ptr == end) return binder.real(real);
    }
    binder.text(text);
  }

  const ITableData& row_;
};

bool namesColumns(const RowValues& row, const std::vector<std::string>& columns) {
  if (row.columnCount() < 0 || static_cast<std::size_t>(row.columnCount()) != columns.size()) return false;
  for (int slot = 0; slot < row.columnCount(); ++slot) {
    // The order counts as well as the names, because values are bound by slot. A row naming the
    // same columns in another order needs a statement of its own.
    if (row.columnName(slot) != columns[static_cast<std::size_t>(slot)]) return false;
  }
  return true;
}

std::vector<std::string> columnNames(const RowValues& row) {
  std::vector<std::string> names;
  for (int slot = 0; slot < row.columnCount(); ++slot) names.push_back(row.columnName(slot));
  return names;
}

// What names a statement of `kind` over `table`: the conditions' columns,
// operations and connectors and the ordering, but not the values. Each field
// goes in as its size and its bytes, so that no two lists of fields make the
// same key; the key is written in place, since it is made for every call.
void makeKey(std::string& key, char kind, const std::string& table, const std::list<IQueryCondition>& conditions,
             const IOrderClause* order) {
  // The size worked out here must match exactly what is written below, since the writes go through
  // a bare pointer. One byte is for the kind and two lengths are for the table name and the number
  // of conditions: table "T" without conditions or order takes 1 + 8 + 1 = 10 bytes.
  std::size_t size = 1 + 2 * sizeof(std::uint32_t) + table.size();
  for (const IQueryCondition& condition : conditions) {
    size += 3 * sizeof(std::uint32_t) + condition.column.size() + condition.operation.size() +
            condition.connector.size();
  }
  if (order) size += 2 * sizeof(std::uint32_t) + order->direction.size() + order->column.size();
  key.resize(size);
  char* out = key.data();
  *out++ = kind;
  const auto put = [&out](const void* bytes, std::size_t count) {
    if (count > 0) std::memcpy(out, bytes, count);
    out += count;
  };
  const auto field = [&put](const std::string& text) {
    const auto length = static_cast<std::uint32_t>(text.size());
    put(&length, sizeof length);
    put(text.data(), text.size());
  };
  field(table);
  // The count marks where the conditions end, so the two fields of an ordering cannot be taken for
  // part of another condition.
  const auto count = static_cast<std::uint32_t>(conditions.size());
  put(&count, sizeof count);
  for (const IQueryCondition& condition : conditions) {
    field(condition.column);
    field(condition.operation);
    field(condition.connector);
  }
  if (order) {
    field(order->direction);
    field(order->column);
  }
}

// How a statement over a table is made: `head(table)`, the WHERE clause of
// the conditions, the ORDER BY clause when `ordered`, then `tail`.
struct StatementForm {
  // Part of the cache key. Reads, existence checks and deletes share one cache, so two forms with
  // the same letter would be handed each other's statements.
  char kind;
  std::function<std::string(const TableInfo&)> head;
  bool ordered = false;
  const char* tail = "";
};

// The statement of `form` over `table` with `conditions` (and `order`), from
// `cache`; made, checked and prepared the first time this shape comes. The
// conditions' values are bound after the first `firstValue` parameters.
ResultMsg conditionedStatement(SessionCore& core, ConditionedStatements& cache, const StatementForm& form,
                               const std::string& table, const std::list<IQueryCondition>& conditions,
                               const IOrderClause* order, int firstValue, ConditionedStatement*& statement) {
  // The buffer is the session's and is overwritten by the next call, which saves an allocation per
  // lookup. The cache gets the key by emplace only after the statement is prepared, so a refused
  // table, condition or order leaves no entry behind.
  std::string& key = core.keyScratch;
  makeKey(key, form.kind, table, conditions, form.ordered ? order : nullptr);
  auto found = cache.find(key);
  if (found == cache.end()) {
    const TableInfo* info = nullptr;
    ResultMsg result = core.requireTable(table, info);
    if (result.code != 0) return result;
    std::string sql = form.head(*info);
    std::vector<BoundValue> values(static_cast<std::size_t>(firstValue));  // numbers the WHERE parameters on
    result = appendWhere(table, *info, conditions, sql, values);
    if (result.code == 0 && form.ordered) result = appendOrder(table, *info, order, sql);
    if (result.code != 0) return result;
    sql += form.tail;
    sqlite3_stmt* made = nullptr;
    const int rc = sqlite3_prepare_v3(core.db, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                      &made, nullptr);
    if (rc != SQLITE_OK) return core.error(rc, "cannot prepare statement");
    found = cache.emplace(key, ConditionedStatement{Statement(made), std::move(sql), info}).first;
  }
  statement = &found->second;
  // Conditions are numbered on from the values the caller binds itself. An update of two columns
  // passes firstValue 2, so its first condition goes to parameter 3. This runs for a cached
  // statement too, because the key leaves out the values and the statement still holds those of
  // the previous call.
  int index = firstValue;
  for (const IQueryCondition& condition : conditions) {
    BoundValue value;
    ResultMsg result = parseConditionValue(condition.value, value);
    if (result.code == 0) result = core.bind(statement->stmt.get(), ++index, value);
    if (result.code != 0) return result;
  }
  return {};
}

// Runs a bound statement that changes rows, inside the write transaction.
ResultMsg runChange(SessionCore& core, sqlite3_stmt* stmt, const std::string& sql, const std::string& what) {
  ResultMsg result = core.beginWrite();
  if (result.code != 0) return result;
  const int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  if (rc != SQLITE_DONE) return core.writeFailed(rc, what);
  core.notePending(sql);
  return {};
}

// Tells whether digits alone, and at least one, follow the underscore: "LENGTH_3" passes with
// underscore 6, "LENGTH_" and "LENGTH_3a" do not. The npos of a name without an underscore is
// turned away first, before it is used in arithmetic.
bool isVersionSuffix(const std::string& name, std::size_t underscore) {
  return underscore != std::string::npos && underscore + 1 < name.size() &&
         std::all_of(name.begin() + static_cast<std::ptrdiff_t>(underscore + 1), name.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

// The parameter number moves on even when a value is refused, so later values keep their places.
// The first refusal is remembered and reported by bindRow after the whole row has been gone
// through.
void RowBinder::integer(std::int64_t value) {
  const int rc = sqlite3_bind_int64(stmt_, next_++, value);
  if (rc != SQLITE_OK && refused_ == 0) refused_ = rc;
}

void RowBinder::real(double value) {
  // SQLite turns a NaN bound as a double into NULL, which could not be told from a missing value.
  // It is stored as a fixed text instead, bound without its terminating zero.
  const int rc = std::isnan(value) ? sqlite3_bind_text(stmt_, next_++, kNaNText, sizeof kNaNText - 1, SQLITE_STATIC)
                                   : sqlite3_bind_double(stmt_, next_++, value);
  if (rc != SQLITE_OK && refused_ == 0) refused_ = rc;
}

void RowBinder::text(const std::string& value) {
  // SQLITE_STATIC makes SQLite keep the pointer rather than copy the bytes. A RowValues must hand
  // over strings that outlive the step, not temporaries made inside bindValues.
  const int rc = sqlite3_bind_text64(stmt_, next_++, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
  if (rc != SQLITE_OK && refused_ == 0) refused_ = rc;
}

ResultMsg InstanceDataManager::bindRow(SessionCore& core, sqlite3_stmt* stmt, const RowValues& row) {
  RowBinder binder(stmt);
  row.bindValues(binder);
  return binder.refused_ != 0 ? core.error(binder.refused_, "cannot bind a value") : ResultMsg{};
}

InstanceDataManager::InstanceDataManager(MVNSession* session, bool keepsSession)
    : dataManager(session, keepsSession) {}

InstanceDataManager::~InstanceDataManager() = default;

// Checks that a row can be written: a known table, 1 to 80 columns, and each name an existing
// column that is not a blob. Blob columns are reported as absent here, since they are written
// through updateIBlobTableData.
ResultMsg InstanceDataManager::writableRow(const RowValues& row, const TableInfo*& table) {
  if (!session_) return noSession();
  ResultMsg result = session_->core_->requireTable(row.tableName(), table);
  if (result.code != 0) return result;
  if (row.columnCount() < 1 || row.columnCount() > kTableDataColumns) {
    return {1, "a row of " + row.tableName() + " must name between 1 and 80 columns"};
  }
  for (int i = 0; i < row.columnCount(); ++i) {
    const ColumnSchema* column = table->find(row.columnName(i));
    if (!column || column->kind > kColumnDouble) {
      return {1, "no column '" + row.columnName(i) + "' in table " + row.tableName()};
    }
  }
  return {};
}

// Finds or makes the statement that writes these columns, keeping one insert and one update per
// table. A row with other columns than the last one replaces the entry, so rows of alternating
// column sets cause a new statement each time. The returned pointer refers to the cache entry and
// is meant for use within the current call.
ResultMsg InstanceDataManager::rowStatement(const RowValues& row, bool forInsert, RowStatement*& statement) {
  if (!session_) return noSession();
  SessionCore& core = *session_->core_;
  auto& cache = forInsert ? core.inserts : core.updates;
  const void* fixed = row.fixedColumns();
  // The columns of the statement made last for the table were checked when
  // it was made; a row naming the same ones needs no look-up per column.
  auto made = cache.find(row.tableName());
  if (made != cache.end() && !made->second.text.empty()) {
    RowStatement& known = made->second;
    // The same non-null pointer is taken as proof of the same columns in the same order, without
    // comparing names. A RowValues may therefore return one from fixedColumns only if its column
    // list never varies under that pointer.
    if (fixed && fixed == known.fixedColumns) {
      statement = &known;
      return {};
    }
    if (namesColumns(row, known.columns)) {
      if (fixed) known.fixedColumns = fixed;
      statement = &known;
      return {};
    }
  }
  const TableInfo* table = nullptr;
  ResultMsg result = writableRow(row, table);
  if (result.code != 0) return result;
  RowStatement& fresh = cache[row.tableName()];
  // Emptying the entry also drops the conditioned updates made for the previous column list, whose
  // SET part no longer fits. If preparing the insert fails below, the text stays empty, and the
  // lookup above then treats the entry as not made.
  fresh = RowStatement();
  const int count = row.columnCount();
  std::string sql;
  if (forInsert) {
    sql = "INSERT INTO " + quoteIdentifier(row.tableName()) + " (";
    std::string params;
    for (int i = 0; i < count; ++i) {
      sql += (i ? ", " : "") + quoteIdentifier(row.columnName(i));
      params += i ? ", ?" : "?";
    }
    sql += ") VALUES (" + params + ")";
    sqlite3_stmt* insert = nullptr;
    const int rc = sqlite3_prepare_v3(core.db, sql.c_str(), static_cast<int>(sql.size()),
                                      SQLITE_PREPARE_PERSISTENT, &insert, nullptr);
    if (rc != SQLITE_OK) return core.error(rc, "cannot prepare an insert into " + row.tableName());
    fresh.insert = Statement(insert);
  } else {
    sql = "UPDATE " + quoteIdentifier(row.tableName()) + " SET ";
    for (int i = 0; i < count; ++i) {
      // Only the start of the update is made here; conditionedStatement adds the WHERE clause for
      // each shape of conditions. Columns a and b give "a = ?1, b = ?2", and the explicit numbers
      // leave ?3 onwards to the conditions.
      sql += (i ? ", " : "") + quoteIdentifier(row.columnName(i)) + " = ?" + std::to_string(i + 1);
    }
  }
  fresh.columns = columnNames(row);
  fresh.fixedColumns = fixed;
  fresh.text = std::move(sql);
  statement = &fresh;
  return {};
}

ResultMsg InstanceDataManager::addITableData(ITableData row, int /*mode*/) { return addRowValues(TextRow(row)); }

ResultMsg InstanceDataManager::addRowValues(const RowValues& row) {
  RowStatement* insert = nullptr;
  ResultMsg result = rowStatement(row, true, insert);
  if (result.code != 0) return result;
  SessionCore& core = *session_->core_;
  // The transaction is opened before the insert, so the row becomes part of the pending changes
  // rather than being committed on its own.
  result = core.beginWrite();
  if (result.code != 0) return result;
  sqlite3_stmt* stmt = insert->insert.get();
  result = bindRow(core, stmt, row);
  if (result.code != 0) return result;
  int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  const std::string& tableName = row.tableName();
  if (rc != SQLITE_DONE) return core.writeFailed(rc, "cannot insert into " + tableName);
  const std::int64_t id = sqlite3_last_insert_rowid(core.db);
  if (!isPlatformId(id)) {
    // Ids go on past the largest stored one, which another tool wrote.
    sqlite3_stmt* undo = nullptr;
    // Deleting takes out just this row and leaves earlier changes of the transaction pending,
    // which a rollback would lose. With 2147483647 as the largest stored id, the next row would
    // get 2147483648, too large for an int. Neither the id nor the change is noted in that case.
    result = core.prepareBound("DELETE FROM " + quoteIdentifier(tableName) + " WHERE id = ?1",
                               {integerValue(id)}, undo);
    if (result.code != 0) return result;
    rc = sqlite3_step(undo);
    sqlite3_reset(undo);
    if (rc != SQLITE_DONE) return core.writeFailed(rc, "cannot undo an insert into " + tableName);
    return idOutOfRange("the new row of " + tableName, id, "the insert is refused");
  }
  core.noteInserted(id);
  core.notePending(insert->text);
  return {};
}

ResultMsg InstanceDataManager::getITableData(std::string table, std::list<IQueryCondition> conditions,
                                             std::list<ITableData>& rows, IOrderClause* order) {
  // Rows are appended to what the list already holds. When the result reports a row with an
  // unusable id, the list still contains the other rows that were read.
  return readStoredRows(table, conditions, order, [&rows](const StoredRow& row) {
    row.toTableData(rows.emplace_back());
    return true;
  });
}

ResultMsg InstanceDataManager::hasITableData(const std::string& table, const std::list<IQueryCondition>& conditions,
                                             bool& found) {
  found = false;
  if (!session_) return noSession();
  SessionCore& core = *session_->core_;
  static const StatementForm kExists{
      'E', [](const TableInfo& info) { return "SELECT 1 FROM " + info.quotedName; }, false, " LIMIT 1"};
  ConditionedStatement* statement = nullptr;
  ResultMsg result = conditionedStatement(core, core.conditioned, kExists, table, conditions, nullptr, 0, statement);
  if (result.code != 0) return result;
  sqlite3_stmt* stmt = statement->stmt.get();
  // One step answers the question: SQLITE_ROW means a match, SQLITE_DONE none. No id is looked at,
  // so a row that readStoredRows would pass over counts as found.
  const int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) return core.error(rc, "cannot read " + table);
  found = rc == SQLITE_ROW;
  return {};
}

ResultMsg InstanceDataManager::readStoredRows(const std::string& table, const std::list<IQueryCondition>& conditions,
                                              IOrderClause* order,
                                              const std::function<bool(const StoredRow&)>& onRow) {
  if (!session_) return noSession();
  SessionCore& core = *session_->core_;
  static const StatementForm kRead{'R', [](const TableInfo& read) { return read.selectSql; }, true, ""};
  ConditionedStatement* statement = nullptr;
  ResultMsg result = conditionedStatement(core, core.conditioned, kRead, table, conditions, order, 0, statement);
  if (result.code != 0) return result;
  if (statement->table->readNames.size() > static_cast<std::size_t>(kTableDataColumns)) {
    return {1, "table " + table + " has more columns than a row holds"};
  }
  sqlite3_stmt* stmt = statement->stmt.get();
  // One view serves the whole loop and shows whatever row the statement stands on, so onRow must
  // copy what it wants to keep. It must also not start a read of the same table, condition shape
  // and order on this session: that would get this very statement from the cache and disturb the
  // loop.
  const StoredRow row(stmt, table, *statement->table);
  int rc;
  ResultMsg refused;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    // Column 0 is "id". A row whose id the platform's ids cannot hold,
    // written by another tool, would be taken for a new row.
    const std::int64_t id = sqlite3_column_int64(stmt, 0);
    if (!isPlatformId(id)) {
      // Reading goes on past such a row, and the first one met decides the message. The caller can
      // thus have received good rows and still get an error code.
      if (refused.code == 0) refused = idOutOfRange("a row of " + table, id, "it is not read");
      continue;
    }
    if (!onRow(row)) {
      // A stop asked for by onRow counts as a normal end; left at SQLITE_ROW, the check after the
      // loop would report a read error.
      rc = SQLITE_DONE;
      break;
    }
  }
  sqlite3_reset(stmt);
  if (rc != SQLITE_DONE) return core.error(rc, "cannot read " + table);
  return refused;
}

ResultMsg InstanceDataManager::updateITableData(ITableData row, std::list<IQueryCondition> conditions) {
  return updateRowValues(TextRow(row), conditions);
}

ResultMsg InstanceDataManager::updateRowValues(const RowValues& row, const std::list<IQueryCondition>& conditions) {
  RowStatement* update = nullptr;
  ResultMsg result = rowStatement(row, false, update);
  if (result.code != 0) return result;
  SessionCore& core = *session_->core_;
  const StatementForm form{'U', [update](const TableInfo&) { return update->text; }};
  ConditionedStatement* statement = nullptr;
  const int count = row.columnCount();
  // These statements are cached with the update they extend, not in the session's common cache,
  // because the key names the conditions but not the columns being set. For two columns and one
  // condition on id, this call binds the id to ?3 and bindRow then fills ?1 and ?2.
  result = conditionedStatement(core, update->updatesByShape, form, row.tableName(), conditions, nullptr, count,
                                statement);
  if (result.code != 0) return result;
  result = bindRow(core, statement->stmt.get(), row);
  if (result.code != 0) return result;
  return runChange(core, statement->stmt.get(), statement->text, "cannot update " + row.tableName());
}

ResultMsg InstanceDataManager::deleteITableDataById(std::string table, int id) {
  // The id travels as text and is parsed back like any other condition value, so deletes by id
  // share one cached statement per table. An id that matches no row is a success.
  std::list<IQueryCondition> conditions{{"id", "=", std::to_string(id), ""}};
  return deleteITableDataByCondition(std::move(table), std::move(conditions));
}

ResultMsg InstanceDataManager::deleteITableDataAll(std::string table) {
  return deleteITableDataByCondition(std::move(table), {});
}

ResultMsg InstanceDataManager::deleteITableDataByCondition(std::string table,
                                                           std::list<IQueryCondition> conditions) {
  if (!session_) return noSession();
  SessionCore& core = *session_->core_;
  static const StatementForm kDelete{'D', [](const TableInfo& info) { return "DELETE FROM " + info.quotedName; }};
  ConditionedStatement* statement = nullptr;
  ResultMsg result = conditionedStatement(core, core.conditioned, kDelete, table, conditions, nullptr, 0, statement);
  if (result.code != 0) return result;
  return runChange(core, statement->stmt.get(), statement->text, "cannot delete from " + table);
}

ResultMsg InstanceDataManager::getMNormalColInnerNameByName(std::string table, std::string name,
                                                            std::string& innerName) {
  innerName.clear();
  if (!session_) return noSession();
  const TableInfo* info = nullptr;
  ResultMsg result = session_->core_->requireTable(table, info);
  if (result.code != 0) return result;
  for (const ColumnSchema& column : info->columns) {
    const std::size_t underscore = column.name.rfind('_');
    // The suffix test comes first because it rules out npos, which is no valid length for the
    // view. The name is cut at its last underscore: "WALL_LENGTH_3" is compared as "WALL_LENGTH".
    // If several columns match, the first in the schema's order is returned.
    if (isVersionSuffix(column.name, underscore) && sameLetters(std::string_view(column.name.data(), underscore), name)) {
      innerName = column.name;
      return {};
    }
  }
  return {1, "no column named '" + name + "' in table " + table};
}

ResultMsg InstanceDataManager::getIBlobTableData(std::string table, std::string column, int id,
                                                 double*& data, int& count) {
  if (!session_) return noSession();
  SessionCore& core = *session_->core_;
  const ColumnSchema* blob = nullptr;
  ResultMsg result = blobColumn(core, table, column, blob);
  if (result.code != 0) return result;
  sqlite3_stmt* stmt = nullptr;
  result = core.prepare("SELECT " + quoteIdentifier(column) + " FROM " + quoteIdentifier(table) +
                            " WHERE id = ?1",
                        stmt);
  if (result.code != 0) return result;
  sqlite3_bind_int(stmt, 1, id);
  int rc = sqlite3_step(stmt);
  if (rc == SQLITE_DONE) {
    sqlite3_reset(stmt);
    return {1, "no row " + std::to_string(id) + " in table " + table};
  }
  if (rc != SQLITE_ROW) {
    sqlite3_reset(stmt);
    return core.error(rc, "cannot read a blob of " + table);
  }
  const auto bytes = static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0));
  const void* source = sqlite3_column_blob(stmt, 0);
  const std::size_t unit = blob->kind == kColumnDoubleBlob ? sizeof(double) : 1;
  // The buffer is made of doubles so that it is aligned for them, and its size is rounded up: 20
  // bytes need (20 + 7) / 8 = 3 doubles, the unused tail being zero. The copy must be made before
  // the reset below, which ends the life of SQLite's own pointer.
  blobBuffer_.assign((bytes + sizeof(double) - 1) / sizeof(double), 0.0);
  if (bytes > 0 && source) std::memcpy(blobBuffer_.data(), source, bytes);
  sqlite3_reset(stmt);
  // The caller gets a pointer into this manager's buffer and must not free it; the next blob read
  // overwrites it. An empty or NULL blob gives a null pointer and a count of 0. The count is in
  // units of the column, so 24 bytes are 3 in a double blob and 24 in a char blob.
  data = bytes > 0 ? blobBuffer_.data() : nullptr;
  count = static_cast<int>(bytes / unit);
  return {};
}

ResultMsg InstanceDataManager::updateIBlobTableData(std::string table, std::string column, double* data,
                                                    int count, int id) {
  if (!session_) return noSession();
  SessionCore& core = *session_->core_;
  const ColumnSchema* blob = nullptr;
  ResultMsg result = blobColumn(core, table, column, blob);
  if (result.code != 0) return result;
  if (count < 0 || (count > 0 && !data)) return {1, "a blob needs a buffer and a count of 0 or more"};
  const std::size_t unit = blob->kind == kColumnDoubleBlob ? sizeof(double) : 1;
  // The byte count has to fit an int. Dividing the limit instead of multiplying the count avoids
  // an overflow in the test itself; for doubles the largest count is 2147483647 / 8 = 268435455.
  if (static_cast<std::size_t>(count) > static_cast<std::size_t>(INT32_MAX) / unit) {
    return {1, "the blob is too large"};
  }
  BoundValue value;
  value.kind = BoundValue::kBlob;
  value.blob = data;
  value.blobBytes = static_cast<int>(static_cast<std::size_t>(count) * unit);
  const BoundValue row = integerValue(id);
  const std::string sql = "UPDATE " + quoteIdentifier(table) + " SET " + quoteIdentifier(column) +
                          " = ?1 WHERE id = ?2";
  sqlite3_stmt* stmt = nullptr;
  result = core.prepareBound(sql, {value, row}, stmt);
  if (result.code != 0) return result;
  result = runChange(core, stmt, sql, "cannot write a blob of " + table);
  // An UPDATE that matches no row still ends normally, so a missing id shows only in the number of
  // changed rows. That number belongs to the latest change on the connection and has to be read
  // before another one runs.
  if (result.code == 0 && sqlite3_changes(core.db) == 0) {
    return {1, "no row " + std::to_string(id) + " in table " + table};
  }
  return result;
}

ResultMsg InstanceDataManager::initialMetaDataCache() {
  if (!session_) return noSession();
  // Cleared first, so that a repeated call does not keep tables the session's schema no longer
  // has.
  metaDataCache.clear();
  for (const auto& entry : session_->core_->schema) metaDataCache[entry.first] = entry.second.columns;
  return {};
}

ResultMsg InstanceDataManager::createEntityModelInstance_Create(IEntityModel model, MVNSession*& session,
                                                                int /*mode*/) {
  if (!session_) return noSession();
  ModelSchema schema;
  // The model definition is read from this manager's own session, whereas upgradeVersion reads it
  // from the current catalog, its session being the file to upgrade.
  ResultMsg result = readModelVersion(*session_->core_, model.modelName, model.versionNo, schema);
  if (result.code != 0) return result;
  FileIdentity identity{schema.modelName, schema.modelCode, model.versionNo, model.description};
  FileKey placed;
  result = createDatabaseFile(model.filePath, identity, schema.tables, {}, &placed);
  if (result.code != 0) return result;
  std::unique_ptr<SessionCore> core;
  result = SessionCore::open(model.filePath, core);
  if (result.code != 0) return result;
  // Another process may have put its file at the name since; that one is not this creation's.
  if (!(core->key == placed)) return {1, "file already exists: " + model.filePath};
  // The caller's pointer is set only here, after every check has passed, and the caller then owns
  // the new session. On an error it keeps the value it had.
  session = new MVNSession(std::move(core));
  return {};
}

ResultMsg InstanceDataManager::upgradeVersion(int versionNo) {
  if (!session_) return noSession();
  SessionCore& core = *session_->core_;
  // Another model's tables would turn the file into a file of both.
  if (modelName != core.identity.modelName && modelName != core.identity.modelCode) {
    return {1, "the file " + core.path + " holds the model " + core.identity.modelName + ", not " + modelName +
                   "; a file is never converted to another model"};
  }
  // A file already at the version asked for, or beyond it, is left alone and reported as success:
  // version 5 stays 5 when 3 is requested.
  if (versionNo <= core.identity.versionNo) return {};
  SessionCore* catalog = currentCatalog();
  if (!catalog) return {1, "no configuration database is open to read the model " + modelName};
  ModelSchema schema;
  ResultMsg result = readModelVersion(*catalog, modelName, versionNo, schema);
  if (result.code != 0) return result;
  // The upgrade commits or rolls back the whole transaction. With changes of the caller pending,
  // it would either commit them unasked or throw them away.
  if (core.hasPending()) return {1, "commit the pending changes before upgrading " + core.path};

  std::vector<std::string> statements;
  for (const TableSchema& table : schema.tables) {
    // The upgrade only adds: missing tables are created whole and missing columns are appended to
    // present tables. Tables and columns absent from the new version stay with their data, and a
    // column whose kind differs is not altered.
    const TableInfo* present = core.table(table.name);
    if (!present) {
      statements.push_back(createTableSql(table));
      continue;
    }
    for (const ColumnSchema& column : table.columns) {
      if (!present->find(column.name)) {
        statements.push_back("ALTER TABLE " + quoteIdentifier(table.name) + " ADD COLUMN " +
                             quoteIdentifier(column.name) + " " + columnDeclaration(column.kind));
      }
    }
  }
  result = core.beginWrite();
  if (result.code != 0) return result;
  for (const std::string& sql : statements) {
    result = core.exec(sql);
    if (result.code != 0) {
      core.rollback();
      return result;
    }
  }
  // The version number is written in the same transaction as the tables, so the file cannot end up
  // with the new number and the old layout, or the reverse.
  result = core.writeIdentity({core.identity.modelName, core.identity.modelCode, versionNo, core.identity.description});
  if (result.code != 0) {
    core.rollback();
    return result;
  }
  // An upgrade that cannot be committed now must not stay pending under the
  // caller's next changes.
  result = core.commit(false);
  if (result.code != 0) return result;
  // The versions held in memory change only after the commit, so a failed upgrade can be tried
  // again and is not taken for done. The schema is then loaded anew, because table and column
  // look-ups go by it and would otherwise miss what was just added.
  core.identity.versionNo = versionNo;
  modelVersion = versionNo;
  return core.loadSchema();
}

}  // namespace MarvaneSpace
