#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "MVNService/MVNExport.h"
#include "MVNService/PlatformTypes.h"

struct sqlite3_stmt;

namespace MarvaneSpace {

struct TableInfo;

// A value as storage holds it. A text (or the bytes of a blob) is borrowed
// from storage and valid only during the call the row is handed to.
struct StoredValue {
  enum Kind { kInteger, kDouble, kText, kNull };
  Kind kind;
  std::int64_t integer;
  double real;
  const char* chars;
  std::size_t size;
};

// The row a read stands on, before its values are written as text: what
// getITableData puts into an ITableData, read straight from storage. Valid
// only during the call it is handed to.
class MVN_SERVICE_API StoredRow {
 public:
  // "id" and every readable column of the table, in the table's order.
  int columnCount() const;
  const std::string& columnName(int slot) const;
  // The value as getITableData writes it, into the memory `text` holds.
  void textAt(int slot, std::string& text) const;
  // The value when it is stored as an integer (as a double); false, and
  // `value` untouched, when it is stored otherwise.
  bool integerAt(int slot, std::int64_t& value) const;
  bool doubleAt(int slot, double& value) const;
  // The value of every slot below columnCount() into values[slot], in one call.
  void readValues(StoredValue* values) const;
  // Rows of equal layout, from any read, have the same columns in the same
  // slots; a reader may work out once where each column's value is.
  std::uint64_t layout() const;
  // Fills `row` as getITableData fills each of its rows.
  void toTableData(ITableData& row) const;

 private:
  friend class InstanceDataManager;
  StoredRow(sqlite3_stmt* stmt, const std::string& table, const TableInfo& info)
      : stmt_(stmt), table_(table), info_(info) {}

  sqlite3_stmt* stmt_;
  const std::string& table_;
  const TableInfo& info_;
};

}  // namespace MarvaneSpace
