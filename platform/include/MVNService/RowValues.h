#pragma once

#include <cstdint>
#include <string>

#include "MVNService/MVNExport.h"

namespace MarvaneSpace {

// One value of a row to store, as it is: an integer, a double or a text
// (borrowed for the call that reads it).
struct RowValue {
  enum Kind { kInteger, kDouble, kText } kind = kText;
  std::int64_t integer = 0;
  double real = 0.0;
  const std::string* text = nullptr;
};

// A row to store, given by its values rather than their text. Storing it
// stores what an ITableData of the same columns would store when each value
// is written as StringHelper writes it.
class MVN_SERVICE_API RowValues {
 public:
  virtual const std::string& tableName() const = 0;
  virtual int columnCount() const = 0;
  virtual const std::string& columnName(int slot) const = 0;
  virtual RowValue valueAt(int slot) const = 0;

 protected:
  ~RowValues() = default;
};

}  // namespace MarvaneSpace
