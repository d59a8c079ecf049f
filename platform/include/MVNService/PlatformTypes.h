#pragma once

#include <string>

#include "MVNService/MVNExport.h"

namespace MarvaneSpace {

// Every row has room for this many columns, whatever its table.
constexpr int kTableDataColumns = 80;

// Outcome of one operation: code 0 is success, 1 a failure the library found
// itself; any other code comes from storage. After a successful commit the
// message lists the ids inserted since the previous commit, joined by ";".
struct ResultMsg {
  int code = 0;
  std::string message;
};

// One table row as it travels between the library and storage. Integers and
// doubles travel as text written by StringHelper.
//
// Doubles in the file: a REAL column holds every finite value and both
// infinities as SQLite REALs, exactly; a NaN (any sign or payload) as the
// text "nan", which is what other tools show and what reads back as a NaN.
// -0.0 comes back as +0.0: SQLite keeps a REAL without fraction as an
// integer, and a text zero would no longer compare equal to 0 in conditions.
struct MVN_SERVICE_API ITableData {
  std::string tableName;
  std::string colName[kTableDataColumns];
  int colType[kTableDataColumns] = {};  // 1 integer, 2 text, 3 double
  std::string colValue[kTableDataColumns];
  int colCount = -1;  // -1: no column written yet

  // The value of the first of all 80 slots whose name equals `name` exactly
  // (case-sensitive), whatever colCount holds; "" when no slot matches.
  std::string getColValueByName(std::string name) const;
};

// One condition of a query, update or delete. `operation` keeps its blanks;
// a text `value` is quoted by the caller with inner quotes doubled.
struct IQueryCondition {
  std::string column;
  std::string operation;
  std::string value;
  std::string connector;  // " and " / " or " to the next condition
};

struct IOrderClause {
  std::string direction = " ASC ";
  std::string column;  // one column or a comma-separated list
};

// A database file to create from a data model held by the configuration database.
struct IEntityModel {
  std::string modelName = "new entity model";
  int versionNo = 0;
  std::string modelCode;
  std::string description;
  int intValue1 = 0;
  int intValue2 = 0;
  int intValue3 = 0;
  std::string filePath;
  std::string textValue1;
  std::string textValue2;
  std::string textValue3;
};

}  // namespace MarvaneSpace
