#pragma once

#include <string>
#include <vector>

#include "core/DAO.h"

namespace MarvaneSpace {

// One value of a column, in the member that the column's type uses.
struct FieldValue {
  int integer = 0;
  double real = 0.0;
  std::string text;
};

// A table of tests/data/table_sheets.tsv whose record fields are reached by
// the names the sheet gives them. The code behind it is generated from the
// sheet (support/SheetFieldsGenerator.cpp), never from the library's column
// lists, so a column mapped to another field of the same type shows.
struct SheetFields {
  const char* className;
  // Sets the field of each column (`name` for the name column) to
  // values[position - 1]; `record` must be of the class.
  void (*fill)(DAO& record, const std::vector<FieldValue>& values);
  // The same fields, in the same slots.
  std::vector<FieldValue> (*read)(const DAO& record);
};

// Every table of the sheet, in the sheet's order.
const std::vector<SheetFields>& sheetFields();

}  // namespace MarvaneSpace
