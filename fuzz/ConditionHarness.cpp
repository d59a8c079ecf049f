#include "ConditionHarness.h"

#include <sqlite3.h>

#include <cctype>
#include <list>
#include <memory>
#include <set>
#include <vector>

#include "MVNService/StringHelper.h"
#include "SqlConditions.h"

namespace MarvaneSpace {
namespace {

constexpr char kSeparator = '\x1f';
const char* const kTable = "T_Fuzz_1";

// Every column kind, and a name that needs quoting.
TableInfo fuzzTable() {
  TableInfo table;
  const ColumnSchema columns[] = {{"CName_1", kColumnText},
                                  {"CCount_1", kColumnInteger},
                                  {"CWeight_1", kColumnDouble},
                                  {"CData_1", kColumnCharBlob},
                                  {"C\"Odd\" name_1", kColumnText}};
  for (const ColumnSchema& column : columns) {
    table.position.emplace(column.name, table.columns.size());
    table.columns.push_back(column);
  }
  return table;
}

const TableInfo& table() {
  static const TableInfo kTableInfo = fuzzTable();
  return kTableInfo;
}

struct Database {
  Database() {
    sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::string create = "CREATE TABLE " + quoteIdentifier(kTable) + " (id INTEGER PRIMARY KEY";
    for (const ColumnSchema& column : table().columns) create += ", " + quoteIdentifier(column.name);
    create += ");INSERT INTO " + quoteIdentifier(kTable) +
              " VALUES (1, 'a''b', 3, 0.5, x'00', '%'), (2, '', -1, 1e300, NULL, '_')";
    sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr);
  }
  ~Database() { sqlite3_close(db); }
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  sqlite3* db = nullptr;
};

sqlite3* database() {
  static Database kDatabase;
  return kDatabase.db;
}

std::vector<std::string> fieldsOf(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> fields(1);
  for (std::size_t i = 0; i < size; ++i) {
    const char c = static_cast<char>(data[i]);
    if (c == kSeparator) fields.emplace_back();
    else fields.back() += c;
  }
  return fields;
}

// What the SQL holds after the fixed start must be made only of the table's
// quoted column names, "id", parameters ?1, ?2, ... in order, comparison
// operators, the few keywords the parsing writes, and commas.
std::string foreignText(const std::string& sql, std::size_t parameters) {
  static const std::set<std::string> kWords = {"WHERE", "AND", "OR", "ORDER", "BY", "ASC", "DESC", "LIKE", "id"};
  static const std::set<std::string> kOperators = {"=", "<>", "<", "<=", ">", ">="};
  std::size_t seen = 0;
  std::size_t i = 0;
  auto takeWhile = [&](auto belongs) {
    const std::size_t start = i;
    while (i < sql.size() && belongs(static_cast<unsigned char>(sql[i]))) ++i;
    return sql.substr(start, i - start);
  };
  while (i < sql.size()) {
    const char c = sql[i];
    const std::string at = " at " + std::to_string(i) + " of: " + sql;
    if (c == ' ') {
      ++i;
    } else if (c == '"') {
      std::string name;
      for (++i;; ++i) {
        if (i >= sql.size()) return "unterminated name" + at;
        if (sql[i] == '"' && (i + 1 >= sql.size() || sql[i + 1] != '"')) break;
        if (sql[i] == '"') ++i;
        name += sql[i];
      }
      ++i;
      const ColumnSchema* column = table().find(name);
      if (name != "id" && (!column || column->kind > kColumnDouble)) return "foreign name '" + name + "'" + at;
    } else if (c == '?') {
      ++i;
      const std::string number = takeWhile([](unsigned char d) { return std::isdigit(d) != 0; });
      if (number != std::to_string(++seen)) return "parameter out of order" + at;
    } else if (std::isalpha(static_cast<unsigned char>(c))) {
      if (!kWords.count(takeWhile([](unsigned char d) { return std::isalpha(d) != 0; }))) return "foreign word" + at;
    } else if (c == '=' || c == '<' || c == '>' || c == '!') {
      if (!kOperators.count(takeWhile([](unsigned char d) { return d == '=' || d == '<' || d == '>' || d == '!'; }))) {
        return "foreign operator" + at;
      }
    } else if (c == ',') {
      ++i;
    } else {
      return "foreign character" + at;
    }
  }
  return seen == parameters ? "" : "the SQL holds " + std::to_string(seen) + " parameters for " +
                                       std::to_string(parameters) + " values: " + sql;
}

// A value given as a quoted text must come out as that text, quotes undoubled.
std::string literalMismatch(const IQueryCondition& condition, const BoundValue& value) {
  std::string trimmed = condition.value;
  StringHelper::TrimSpace(trimmed);
  if (trimmed.empty() || trimmed.front() != '\'') return "";
  if (value.kind != BoundValue::kText) return "a quoted value was not bound as text: " + condition.value;
  std::string requoted = "'";
  for (char c : value.text ? *value.text : value.ownText) requoted += c == '\'' ? "''" : std::string(1, c);
  return requoted + "'" == trimmed ? "" : "the text literal " + condition.value + " was bound as " + requoted + "'";
}

int bindValue(sqlite3_stmt* stmt, int index, const BoundValue& value) {
  switch (value.kind) {
    case BoundValue::kInteger: return sqlite3_bind_int64(stmt, index, value.integer);
    case BoundValue::kDouble: return sqlite3_bind_double(stmt, index, value.real);
    case BoundValue::kText: {
      const std::string& text = value.text ? *value.text : value.ownText;
      return sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    default: return SQLITE_MISUSE;
  }
}

std::string runs(const std::string& sql, const std::vector<BoundValue>& values) {
  sqlite3* db = database();
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &raw, nullptr) != SQLITE_OK) {
    return std::string("the SQL does not prepare (") + sqlite3_errmsg(db) + "): " + sql;
  }
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> stmt(raw, sqlite3_finalize);
  if (!sqlite3_stmt_readonly(raw)) return "the SQL writes: " + sql;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (bindValue(raw, static_cast<int>(i + 1), values[i]) != SQLITE_OK) return "a value does not bind: " + sql;
  }
  int rc;
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
  }
  return rc == SQLITE_DONE ? "" : std::string("the SQL fails (") + sqlite3_errmsg(db) + "): " + sql;
}

}  // namespace

std::string checkConditionInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> fields = fieldsOf(data, size);
  std::unique_ptr<IOrderClause> order;
  if (fields.size() >= 2) order.reset(new IOrderClause{fields[0], fields[1]});
  std::list<IQueryCondition> conditions;
  for (std::size_t i = 2; i < fields.size(); i += 4) {
    auto field = [&](std::size_t k) { return i + k < fields.size() ? fields[i + k] : std::string(); };
    conditions.push_back({field(0), field(1), field(2), field(3)});
  }

  const std::string start = "SELECT id FROM " + quoteIdentifier(kTable);
  std::string sql = start;
  std::vector<BoundValue> values;
  if (appendWhere(kTable, table(), conditions, sql, values).code != 0) return "";
  if (values.size() != conditions.size()) return "not every condition became a parameter: " + sql;
  auto value = values.begin();
  for (const IQueryCondition& condition : conditions) {
    const std::string mismatch = literalMismatch(condition, *value++);
    if (!mismatch.empty()) return mismatch;
  }
  if (appendOrder(kTable, table(), order.get(), sql).code != 0) return "";
  const std::string foreign = foreignText(sql.substr(start.size()), values.size());
  return foreign.empty() ? runs(sql, values) : foreign;
}

}  // namespace MarvaneSpace
