#pragma once

#include <string>
#include <vector>

#include "MVNService/MVNExport.h"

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

// A data model: every table and column it has ever had. The number after the
// last "_" of an inner name is the version that brought the table or column
// in, so version N of the model holds the tables and columns numbered at
// most N, and the newest version is the highest number.
struct ModelSchema {
  std::string modelName;
  std::string modelCode;
  std::vector<TableSchema> tables;
};

// The version number an inner name carries after its last "_"; 0 when none.
MVN_SERVICE_API int versionOfInnerName(const std::string& innerName);

// The tables and columns of `model` at `versionNo`.
MVN_SERVICE_API ModelSchema modelAtVersion(const ModelSchema& model, int versionNo);
// The highest version number of the model's tables and columns.
MVN_SERVICE_API int newestVersion(const ModelSchema& model);

}  // namespace MarvaneSpace
