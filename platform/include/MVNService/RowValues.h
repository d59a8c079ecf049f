#pragma once

#include <cstdint>
#include <string>

#include "MVNService/MVNExport.h"

namespace MarvaneSpace {

// One value of a row to store, as it is: an integer, a double or a text
// (borrowed for the call that reads it); the member of its kind holds it.
struct RowValue {
  enum Kind { kInteger, kDouble, kText };
  Kind kind = kText;
  union {
    std::int64_t integer = 0;
    double real;
    const std::string* text;
  };

  static RowValue ofInteger(std::int64_t value) {
    RowValue made;
    made.kind = kInteger;
    made.integer = value;
    return made;
  }
  static RowValue ofDouble(double value) {
    RowValue made;
    made.kind = kDouble;
    made.real = value;
    return made;
  }
  static RowValue ofText(const std::string& value) {
    RowValue made;
    made.text = &value;
    return made;
  }
};

// A row to store, given by its values rather than their text. Storing it
// stores what an ITableData of the same columns would store when each value
// is written as StringHelper writes it.
class MVN_SERVICE_API RowValues {
 public:
  virtual const std::string& tableName() const = 0;
  virtual int columnCount() const = 0;
  virtual const std::string& columnName(int slot) const = 0;
  // Writes the value of every slot below columnCount() into values[slot].
  virtual void valuesInto(RowValue* values) const = 0;
  // Non-null when the columns are those of a list that stays the same for
  // the life of the process: rows giving the same pointer name the same
  // columns in the same order, so that storage checks them once.
  virtual const void* fixedColumns() const { return nullptr; }

 protected:
  ~RowValues() = default;
};

}  // namespace MarvaneSpace
