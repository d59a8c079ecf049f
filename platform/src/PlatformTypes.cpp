#include "MVNService/PlatformTypes.h"

namespace MarvaneSpace {

std::string ITableData::getColValueByName(std::string name) const {
  // colCount is not trusted: rows are often filled slot by slot without it.
  for (int i = 0; i < kTableDataColumns; ++i) {
    if (colName[i] == name) return colValue[i];
  }
  return std::string();
}

}  // namespace MarvaneSpace
