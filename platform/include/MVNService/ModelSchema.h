#pragma once

#include <string>
#include <vector>

namespace MarvaneSpace {

// Column kinds of a data model: the row type codes 1 to 3 and the two blob kinds.
enum ColumnKind : int {
  kColumnInteger = 1,
  kColumnText = 2,
  kColumnDouble = 3,
  kColumnCharBlob = 4,    // blob counted in bytes
  kColumnDoubleBlob = 5,  // blob counted in doubles
};

struct ColumnSchema {
  std::string name;
  int kind = kColumnText;
};

struct TableSchema {
  std::string name;
  std::vector<ColumnSchema> columns;  // without "id", which every table has
};

// One version of a data model: the tables a file of that model and version holds.
struct ModelSchema {
  std::string modelName;
  std::string modelCode;
  int versionNo = 0;
  std::vector<TableSchema> tables;
};

}  // namespace MarvaneSpace
