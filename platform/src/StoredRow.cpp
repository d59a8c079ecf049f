#include "MVNService/StoredRow.h"

#include <sqlite3.h>

#include <algorithm>

#include "NumberText.h"
#include "SessionCore.h"

namespace MarvaneSpace {

int StoredRow::columnCount() const { return static_cast<int>(info_.readNames.size()); }

const std::string& StoredRow::columnName(int slot) const {
  return info_.readNames[static_cast<std::size_t>(slot)];
}

void StoredRow::textAt(int slot, std::string& text) const {
  switch (sqlite3_column_type(stmt_, slot)) {
    case SQLITE_INTEGER: text = std::to_string(sqlite3_column_int64(stmt_, slot)); break;
    case SQLITE_FLOAT: assignDoubleText(sqlite3_column_double(stmt_, slot), text); break;
    case SQLITE_NULL: text.clear(); break;
    default: {
      const auto* chars = static_cast<const char*>(sqlite3_column_blob(stmt_, slot));
      if (chars) text.assign(chars, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, slot)));
      else text.clear();
    }
  }
}

bool StoredRow::integerAt(int slot, std::int64_t& value) const {
  if (sqlite3_column_type(stmt_, slot) != SQLITE_INTEGER) return false;
  value = sqlite3_column_int64(stmt_, slot);
  return true;
}

bool StoredRow::doubleAt(int slot, double& value) const {
  if (sqlite3_column_type(stmt_, slot) != SQLITE_FLOAT) return false;
  value = sqlite3_column_double(stmt_, slot);
  return true;
}

void StoredRow::toTableData(ITableData& row) const {
  const int count = columnCount();
  row.tableName = table_;
  row.colCount = count;
  std::copy(info_.readNames.begin(), info_.readNames.end(), row.colName);
  std::copy(info_.readTypes.begin(), info_.readTypes.end(), row.colType);
  for (int slot = 0; slot < count; ++slot) textAt(slot, row.colValue[slot]);
}

}  // namespace MarvaneSpace
