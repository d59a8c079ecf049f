/*
 * Turns one byte string into condition and ordering fields, hands them to appendWhere and
 * appendOrder, and returns the first broken expectation as text. The same fields also go through a
 * second, separate reading that predicts the SQL and the bound values; that prediction counts only
 * when the whole input is in the strict form. Accepted SQL is then scanned token by token and
 * finally run on an in-memory SQLite database. The table description and the database are built on
 * first use and shared by later inputs, so a check must leave both unchanged.
 */
#include "ConditionHarness.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iterator>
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
    // The size before push_back is the index the column is about to get, so this line must come
    // first.
    table.position.emplace(column.name, table.columns.size());
    table.columns.push_back(column);
  }
  return table;
}

const TableInfo& table() {
  static const TableInfo kTableInfo = fuzzTable();
  return kTableInfo;
}

// Columns are created without a declared type, so SQLite applies no conversion to the stored
// values. The table is built from table(), which keeps its names equal to those the parsing is
// checked against.
struct Database {
  Database() {
    sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::string create = "CREATE TABLE " + quoteIdentifier(kTable) + " (id INTEGER PRIMARY KEY";
    for (const ColumnSchema& column : table().columns) create += ", " + quoteIdentifier(column.name);
    // The values are positional: the id, then one per column in the order of fuzzTable. A column
    // added there needs a value in both rows here.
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

// Splits at each separator, so n separators give n + 1 fields and empty ones are kept. Empty input
// gives a single empty field, never an empty vector.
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
  // Advances the shared i past the run it returns. The characters arrive as unsigned char because
  // the cctype functions are undefined for negative values.
  auto takeWhile = [&](auto belongs) {
    const std::size_t start = i;
    while (i < sql.size() && belongs(static_cast<unsigned char>(sql[i]))) ++i;
    return sql.substr(start, i - start);
  };
  while (i < sql.size()) {
    const char c = sql[i];
    // Built before i moves, so a message points at the start of the offending token.
    const std::string at = " at " + std::to_string(i) + " of: " + sql;
    if (c == ' ') {
      ++i;
    } else if (c == '"') {
      std::string name;
      for (++i;; ++i) {
        if (i >= sql.size()) return "unterminated name" + at;
        // A quote with no second quote after it ends the name. This test must precede the next
        // line, which steps over the first quote of a doubled pair: "a""b" reads as a"b.
        if (sql[i] == '"' && (i + 1 >= sql.size() || sql[i + 1] != '"')) break;
        if (sql[i] == '"') ++i;
        name += sql[i];
      }
      ++i;
      const ColumnSchema* column = table().find(name);
      // Relies on the order of the column kinds: any kind numbered above kColumnDouble may not
      // appear in a condition or ordering.
      if (name != "id" && (!column || column->kind > kColumnDouble)) return "foreign name '" + name + "'" + at;
    } else if (c == '?') {
      ++i;
      const std::string number = takeWhile([](unsigned char d) { return std::isdigit(d) != 0; });
      // The first parameter must read exactly 1, the next 2. A bare ?, a repeated ?1 and a padded
      // ?01 all fail here.
      if (number != std::to_string(++seen)) return "parameter out of order" + at;
    } else if (std::isalpha(static_cast<unsigned char>(c))) {
      if (!kWords.count(takeWhile([](unsigned char d) { return std::isalpha(d) != 0; }))) return "foreign word" + at;
    } else if (c == '=' || c == '<' || c == '>' || c == '!') {
      // The whole run is taken as one operator, so != is refused in the output although it is
      // accepted as input; the SQL has to say <>.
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

// The strict form of the language, read here on its own. Blanks may stand
// around an operation, a value, a connector, a direction and an ordering
// column; operations, connectors and directions are words in any letter case.
std::string unblanked(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  // Only the space character is cut. For two spaces, "a b" and one space, first is 2 and the last
  // kept index is 4, giving length 3.
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A value as the parsing must bind it.
struct ExpectedValue {
  BoundValue::Kind kind = BoundValue::kNull;
  std::int64_t integer = 0;
  double real = 0.0;
  std::string text;
};

// "id" or a column of a kind a condition may compare, as the SQL names it.
bool appendName(const std::string& name, std::string& sql) {
  // The name is looked up as given, blanks included. The ordering loop trims before calling; the
  // condition loop does not, so a padded condition column is outside the strict form. On false,
  // sql is untouched.
  const ColumnSchema* column = table().find(name);
  if (name != "id" && (!column || column->kind > kColumnDouble)) return false;
  sql += '"';
  for (char c : name) sql += c == '"' ? std::string("\"\"") : std::string(1, c);
  sql += '"';
  return true;
}

bool digitsOnly(const std::string& text, std::size_t most) {
  // The length limit is what makes later conversion safe from overflow: 18 digits fit a 64-bit
  // integer, whose largest value has 19.
  return !text.empty() && text.size() <= most &&
         text.find_first_not_of("0123456789") == std::string::npos;
}

// A text in single quotes with every inner quote doubled, a whole number of
// at most 18 digits, or a decimal with a fraction and a short exponent.
bool strictValue(const std::string& given, ExpectedValue& value) {
  const std::string text = unblanked(given);
  if (text.size() >= 2 && text.front() == '\'' && text.back() == '\'') {
    value.kind = BoundValue::kText;
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
      // An inner quote needs a partner before the closing quote. In 'a''b' the quote at index 2 is
      // followed by one at 3, and a single quote is stored. In 'a'' the partner would be the
      // closing quote itself (2 + 2 >= 4), so the text is refused.
      if (text[i] == '\'' && (i + 2 >= text.size() || text[++i] != '\'')) return false;
      value.text += text[i];
    }
    return true;
  }
  // The sign is dropped only to check the digits; the conversions below read text, which still has
  // it.
  const std::string unsignedPart = !text.empty() && text.front() == '-' ? text.substr(1) : text;
  if (digitsOnly(unsignedPart, 18)) {
    value.kind = BoundValue::kInteger;
    value.integer = std::stoll(text);
    return true;
  }
  const std::size_t point = unsignedPart.find('.');
  const std::size_t exponent = unsignedPart.find_first_of("eE");
  if (point == std::string::npos || !digitsOnly(unsignedPart.substr(0, point), 9)) return false;
  // Without an exponent the count wraps to a huge number and substr stops at the end of the text.
  // With 12.5e-3, point is 2 and exponent is 4, so the count is 1 and the fraction is 5. An
  // exponent before the point has already failed the digit check above.
  if (!digitsOnly(unsignedPart.substr(point + 1, exponent - point - 1), 9)) return false;
  if (exponent != std::string::npos) {
    std::string power = unsignedPart.substr(exponent + 1);
    if (!power.empty() && power.front() == '-') power.erase(0, 1);
    if (!digitsOnly(power, 2)) return false;
  }
  value.kind = BoundValue::kDouble;
  value.real = std::strtod(text.c_str(), nullptr);
  return true;
}

// When the input is in the strict form: the SQL its conditions and ordering
// say, after "SELECT id FROM <table>", and the values in order.
bool strictForm(const std::vector<std::string>& fields, std::string& sql, std::vector<ExpectedValue>& values) {
  static const std::pair<const char*, const char*> kOperators[] = {
      {"=", "="}, {"<>", "<>"}, {"!=", "<>"}, {"<", "<"}, {"<=", "<="}, {">", ">"}, {">=", ">="}, {"like", "LIKE"}};
  // Fields 0 and 1 are the ordering, so conditions start at 2, 6, 10 and so on.
  // checkConditionInput groups them the same way, and the two loops must stay in step.
  for (std::size_t i = 2; i < fields.size(); i += 4) {
    auto field = [&](std::size_t k) { return i + k < fields.size() ? fields[i + k] : std::string(); };
    sql += i == 2 ? " WHERE " : "";
    if (!appendName(field(0), sql)) return false;
    const std::string operation = lowered(unblanked(field(1)));
    const auto* known = std::find_if(std::begin(kOperators), std::end(kOperators),
                                     [&](const auto& entry) { return operation == entry.first; });
    if (known == std::end(kOperators)) return false;
    values.emplace_back();
    if (!strictValue(field(2), values.back())) return false;
    sql += std::string(" ") + known->second + " ?" + std::to_string(values.size());
    const std::string connector = lowered(unblanked(field(3)));
    // The last condition must have an empty connector, and every earlier one needs "and" or "or".
    if (i + 4 >= fields.size()) {
      if (!connector.empty()) return false;
    } else if (connector == "and" || connector == "or") {
      sql += connector == "and" ? " AND " : " OR ";
    } else {
      return false;
    }
  }
  sql += " ORDER BY ";
  if (fields.size() >= 2) {
    const std::string direction = lowered(unblanked(fields[0]));
    if (!direction.empty() && direction != "asc" && direction != "desc") return false;
    std::size_t start = 0;
    for (;;) {
      // Empty entries between commas are skipped. Direction desc with "CName_1,,CCount_1" yields
      // "CName_1" DESC, "CCount_1" DESC, and then the closing id.
      const std::size_t comma = fields[1].find(',', start);
      const std::string column = unblanked(fields[1].substr(start, comma - start));
      if (!column.empty()) {
        if (!appendName(column, sql)) return false;
        sql += direction == "desc" ? " DESC, " : " ASC, ";
      }
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
  }
  // The plain id always ends the ordering, even when the input gives none.
  sql += "id";
  return true;
}

std::string valueMismatch(const ExpectedValue& expected, const BoundValue& value) {
  if (value.kind != expected.kind) return "bound as another kind";
  switch (value.kind) {
    case BoundValue::kInteger: return value.integer == expected.integer ? "" : "bound as another integer";
    case BoundValue::kDouble: return value.real == expected.real ? "" : "bound as another number";
    // A non-null text pointer takes precedence over ownText; literalMismatch and bindValue read a
    // bound text by the same rule.
    default: return (value.text ? *value.text : value.ownText) == expected.text ? "" : "bound as another text";
  }
}

// A value given as a quoted text must come out as that text, quotes undoubled.
std::string literalMismatch(const IQueryCondition& condition, const BoundValue& value) {
  // Works on a copy and applies to every accepted input, strict or not. The bound text a'b is
  // quoted again as 'a''b' and must equal the trimmed original.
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
      // The explicit length keeps zero bytes inside the text, and SQLITE_TRANSIENT makes SQLite
      // take its own copy.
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
  // Finalizes the statement on every return below, after the returned message has been built from
  // sqlite3_errmsg.
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> stmt(raw, sqlite3_finalize);
  // Checked before stepping, so the shared rows stay the same for later inputs.
  if (!sqlite3_stmt_readonly(raw)) return "the SQL writes: " + sql;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (bindValue(raw, static_cast<int>(i + 1), values[i]) != SQLITE_OK) return "a value does not bind: " + sql;
  }
  int rc;
  // Steps through all rows because an error may appear only while a later row is evaluated.
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
  }
  return rc == SQLITE_DONE ? "" : std::string("the SQL fails (") + sqlite3_errmsg(db) + "): " + sql;
}

}  // namespace

std::string checkConditionInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> fields = fieldsOf(data, size);
  std::unique_ptr<IOrderClause> order;
  // With fewer than two fields order stays null, and the strict reading then expects only ORDER BY
  // id.
  if (fields.size() >= 2) order.reset(new IOrderClause{fields[0], fields[1]});
  std::list<IQueryCondition> conditions;
  for (std::size_t i = 2; i < fields.size(); i += 4) {
    auto field = [&](std::size_t k) { return i + k < fields.size() ? fields[i + k] : std::string(); };
    conditions.push_back({field(0), field(1), field(2), field(3)});
  }

  std::string expectedSql;
  std::vector<ExpectedValue> expectedValues;
  const bool strict = strictForm(fields, expectedSql, expectedValues);

  const std::string start = "SELECT id FROM " + quoteIdentifier(kTable);
  std::string sql = start;
  std::vector<BoundValue> values;
  ResultMsg parsed = appendWhere(kTable, table(), conditions, sql, values);
  if (parsed.code == 0) parsed = appendOrder(kTable, table(), order.get(), sql);
  if (parsed.code != 0) return strict ? "a well-formed input was refused: " + parsed.message : "";
  // This must hold before the loop below, which advances the value iterator once per condition
  // without testing for the end.
  if (values.size() != conditions.size()) return "not every condition became a parameter: " + sql;
  auto value = values.begin();
  for (const IQueryCondition& condition : conditions) {
    const std::string mismatch = literalMismatch(condition, *value++);
    if (!mismatch.empty()) return mismatch;
  }
  if (strict) {
    if (sql != start + expectedSql) return "the SQL says another condition: " + sql + " for" + expectedSql;
    for (std::size_t i = 0; i < values.size(); ++i) {
      const std::string mismatch = valueMismatch(expectedValues[i], values[i]);
      // The value of condition i is field 2 + 4 * i + 2; for the second condition, i is 1 and the
      // field is 8.
      if (!mismatch.empty()) return "value " + std::to_string(i + 1) + " was " + mismatch + ": " + fields[4 * i + 4];
    }
  }
  // The fixed start is cut off because SELECT, FROM and the table name are not among the words and
  // names the scan allows. Running comes last, once the scan has ruled out characters such as a
  // semicolon.
  const std::string foreign = foreignText(sql.substr(start.size()), values.size());
  return foreign.empty() ? runs(sql, values) : foreign;
}

}  // namespace MarvaneSpace
