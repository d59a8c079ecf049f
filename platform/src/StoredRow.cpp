/*
 * Reads the current row of an SQLite statement by slot: as text, as a value of one exact type, or
 * as a whole row. Slots follow the order of the table's read names, so the statement must select
 * its columns in that order. The statement has to stand on a row during each read.
 */
#include "MVNService/StoredRow.h"

#include <sqlite3.h>

#include <algorithm>

#include "NumberText.h"
#include "SessionCore.h"

namespace MarvaneSpace {

int StoredRow::columnCount() const { return static_cast<int>(info_.readNames.size()); }

// The slot is not checked; it must lie between 0 and columnCount() - 1.
const std::string& StoredRow::columnName(int slot) const {
  return info_.readNames[static_cast<std::size_t>(slot)];
}

// Each read takes the column's value once and asks the value for its type
// and content, which costs one call into the statement instead of two. The
// value is used on the connection's own thread only, as SQLite requires.

void StoredRow::textAt(int slot, std::string& text) const {
  sqlite3_value* value = sqlite3_column_value(stmt_, slot);
  switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER: text = std::to_string(sqlite3_value_int64(value)); break;
    case SQLITE_FLOAT: assignDoubleText(sqlite3_value_double(value), text); break;
    case SQLITE_NULL: text.clear(); break;
    default: {
      // Taken as a blob, the bytes come as stored, embedded zeros included. SQLite returns null
      // for a blob of no bytes, which becomes an empty text.
      const auto* chars = static_cast<const char*>(sqlite3_value_blob(value));
      if (chars) text.assign(chars, static_cast<std::size_t>(sqlite3_value_bytes(value)));
      else text.clear();
    }
  }
}

// No conversion is made: for a NULL, a text or a double the result is false and `value` stays as
// it was.
bool StoredRow::integerAt(int slot, std::int64_t& value) const {
  sqlite3_value* stored = sqlite3_column_value(stmt_, slot);
  if (sqlite3_value_type(stored) != SQLITE_INTEGER) return false;
  value = sqlite3_value_int64(stored);
  return true;
}

// An integer is not widened: a stored integer 3 gives false here and is read with integerAt.
bool StoredRow::doubleAt(int slot, double& value) const {
  sqlite3_value* stored = sqlite3_column_value(stmt_, slot);
  if (sqlite3_value_type(stored) != SQLITE_FLOAT) return false;
  value = sqlite3_value_double(stored);
  return true;
}

// `values` must have room for columnCount() entries. Only the members belonging to the kind are
// written; the others keep what an earlier row left there, so the kind must be looked at first.
void StoredRow::readValues(StoredValue* values) const {
  const int count = columnCount();
  for (int slot = 0; slot < count; ++slot) {
    sqlite3_value* stored = sqlite3_column_value(stmt_, slot);
    StoredValue& value = values[slot];
    switch (sqlite3_value_type(stored)) {
      case SQLITE_INTEGER:
        value.kind = StoredValue::kInteger;
        value.integer = sqlite3_value_int64(stored);
        break;
      case SQLITE_FLOAT:
        value.kind = StoredValue::kDouble;
        value.real = sqlite3_value_double(stored);
        break;
      case SQLITE_NULL: value.kind = StoredValue::kNull; break;
      default:
        value.kind = StoredValue::kText;
        // Borrowed from SQLite, not copied: the pointer ends with the next step, reset or finalize
        // of the statement. It may be null when the size is 0.
        value.chars = static_cast<const char*>(sqlite3_value_blob(stored));
        value.size = static_cast<std::size_t>(sqlite3_value_bytes(stored));
        break;
    }
  }
}

std::uint64_t StoredRow::layout() const { return info_.layout; }

// The copies below do not grow their targets, so the row's arrays must already hold columnCount()
// entries.
void StoredRow::toTableData(ITableData& row) const {
  const int count = columnCount();
  row.tableName = table_;
  row.colCount = count;
  std::copy(info_.readNames.begin(), info_.readNames.end(), row.colName);
  std::copy(info_.readTypes.begin(), info_.readTypes.end(), row.colType);
  for (int slot = 0; slot < count; ++slot) textAt(slot, row.colValue[slot]);
}

}  // namespace MarvaneSpace
