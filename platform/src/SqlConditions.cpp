/*
 * Builds the WHERE and ORDER BY text of a statement from a caller's conditions and ordering. Names
 * are looked up in the loaded table and written quoted, operators and connectors are matched
 * against fixed spellings, and each value becomes a numbered parameter whose content goes into a
 * vector for binding. The first error returns at once with the SQL text and the values partly
 * extended, so both are usable only when the returned code is 0.
 */
#include "SqlConditions.h"

#include <cctype>
#include <charconv>
#include <string_view>

#include "MVNService/StringHelper.h"

namespace MarvaneSpace {
namespace {

// The blanks StringHelper::TrimSpace removes.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string normalizedWords(const std::string& text) {
  std::string words;
  bool blank = false;
  for (char c : text) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      // A blank is only remembered here and written before the next visible character, so runs
      // collapse to one space and both ends are dropped: "  Not   Like " becomes "not like".
      blank = !words.empty();
      continue;
    }
    if (blank) words += ' ';
    blank = false;
    words += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return words;
}

// The caller's spelling is only compared; what reaches the SQL is a literal from this table, or
// nullptr for an unknown operation.
const char* sqlOperator(const std::string& operation) {
  static const std::pair<const char*, const char*> kOperators[] = {
      {"=", "="}, {"<>", "<>"}, {"!=", "<>"}, {"<", "<"}, {"<=", "<="}, {">", ">"}, {">=", ">="}, {"like", "LIKE"}};
  const std::string words = normalizedWords(operation);
  for (const auto& entry : kOperators) {
    if (words == entry.first) return entry.second;
  }
  return nullptr;
}

// Writes the stored name of the column `name` names. Order columns may name
// it in another letter case, as SQL allows.
ResultMsg columnOf(const std::string& tableName, const TableInfo& table, const std::string& name, bool anyCase,
                   std::string& sql) {
  // Stays null for exactly "id", which is then quoted as given. A column whose kind lies above
  // kColumnDouble is refused as if it did not exist.
  const ColumnSchema* column = nullptr;
  if (name != "id") {
    column = anyCase ? table.findAnyCase(name) : table.find(name);
    if (!column || column->kind > kColumnDouble) return {1, "no column '" + name + "' in table " + tableName};
  }
  sql += quoteIdentifier(column ? column->name : name);
  return {};
}

}  // namespace

ResultMsg parseConditionValue(const std::string& text, BoundValue& value) {
  // Trimmed as StringHelper::TrimSpace trims, without a copy: every read by id comes here.
  std::string_view trimmed = text;
  while (!trimmed.empty() && isBlank(trimmed.front())) trimmed.remove_prefix(1);
  while (!trimmed.empty() && isBlank(trimmed.back())) trimmed.remove_suffix(1);
  if (!trimmed.empty() && trimmed.front() == '\'') {
    if (trimmed.size() < 2 || trimmed.back() != '\'') return {1, "unterminated text literal: " + text};
    value.kind = BoundValue::kText;
    value.text = nullptr;
    value.ownText.clear();
    for (std::size_t i = 1; i + 1 < trimmed.size(); ++i) {
      if (trimmed[i] == '\'') {
        // The first test keeps the closing quote from serving as the second half of a pair:
        // 'it''s' gives it's, while 'a'' is refused.
        if (i + 2 >= trimmed.size() || trimmed[i + 1] != '\'') {
          return {1, "a quote inside a text literal must be doubled: " + text};
        }
        ++i;
      }
      value.ownText += trimmed[i];
    }
    return {};
  }
  const char* begin = trimmed.data();
  const char* end = begin + trimmed.size();
  if (!trimmed.empty()) {
    std::int64_t integer = 0;
    auto parsed = std::from_chars(begin, end, integer);
    // The whole text must be consumed, so "12abc" is refused. "1.5" stops at the point and an
    // integer beyond 64 bits is out of range; both go on to the double below.
    if (parsed.ec == std::errc() && parsed.ptr == end) {
      value.kind = BoundValue::kInteger;
      value.integer = integer;
      return {};
    }
    double real = 0.0;
    auto parsedReal = std::from_chars(begin, end, real);
    if (parsedReal.ec == std::errc() && parsedReal.ptr == end) {
      value.kind = BoundValue::kDouble;
      value.real = real;
      return {};
    }
  }
  return {1, "a value must be a number or a text in single quotes: " + text};
}

ResultMsg appendWhere(const std::string& tableName, const TableInfo& table,
                      const std::list<IQueryCondition>& conditions, std::string& sql,
                      std::vector<BoundValue>& values) {
  // Without conditions no WHERE is written, and the statement covers every row.
  if (conditions.empty()) return {};
  sql += " WHERE ";
  std::size_t index = 0;
  for (const IQueryCondition& condition : conditions) {
    ResultMsg result = columnOf(tableName, table, condition.column, false, sql);
    if (result.code != 0) return result;
    const char* op = sqlOperator(condition.operation);
    if (!op) return {1, "unsupported comparison '" + condition.operation + "'"};
    sql += ' ';
    sql += op;
    // Added before parsing so that size() is the parameter's number, counted from 1. Values
    // already in the vector keep theirs: after two of them the first condition is written as ?3.
    values.emplace_back();
    result = parseConditionValue(condition.value, values.back());
    if (result.code != 0) return result;
    sql += " ?" + std::to_string(values.size());
    const std::string connector = normalizedWords(condition.connector);
    if (++index == conditions.size()) {
      if (!connector.empty()) return {1, "the last condition cannot have the connector '" + condition.connector + "'"};
      break;
    }
    // No parentheses are written, so SQL's precedence holds: a OR b AND c means a OR (b AND c).
    if (connector == "and") sql += " AND ";
    else if (connector == "or") sql += " OR ";
    else return {1, "unsupported connector '" + condition.connector + "' between conditions"};
  }
  return {};
}

ResultMsg appendOrder(const std::string& tableName, const TableInfo& table, const IOrderClause* order,
                      std::string& sql) {
  sql += " ORDER BY ";
  if (order) {
    // One direction serves every listed column, and each ends in a comma because "id" always
    // follows: "b, a" with "desc" gives "b" DESC, "a" DESC, id.
    std::string direction = normalizedWords(order->direction);
    if (direction.empty() || direction == "asc") direction = " ASC, ";
    else if (direction == "desc") direction = " DESC, ";
    else return {1, "unsupported ordering direction '" + order->direction + "'"};
    for (std::string column : StringHelper::splitString(order->column, ",")) {
      StringHelper::TrimSpace(column);
      // Empty pieces, as in "a,,b", are skipped; a list of nothing else orders by id alone.
      if (column.empty()) continue;
      ResultMsg result = columnOf(tableName, table, column, true, sql);
      if (result.code != 0) return result;
      sql += direction;
    }
  }
  // Rows of equal order keys come back in insertion order.
  sql += "id";
  return {};
}

}  // namespace MarvaneSpace
