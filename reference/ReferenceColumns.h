#pragma once

// The column lists that several reference tables share.

#include <vector>

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// "CCName_1", "CEName_1", "Ccode_1" (a lower-case "c", as stored), then `more`.
template <class Record>
std::vector<Column<Record>> codeDictionaryColumns(std::vector<Column<Record>> more = {}) {
  std::vector<Column<Record>> columns{
      {"CCName_1", &Record::_cName}, {"CEName_1", &Record::_eName}, {"Ccode_1", &Record::_code}};
  columns.insert(columns.end(), more.begin(), more.end());
  return columns;
}

template <class Record>
std::vector<Column<Record>> tankTypeColumns() {
  return {{"CCodeType_9", &Record::_codeType},
          {"CMemo_2", &Record::_memo},
          {"CName_2", NameColumn{}},
          {"CNameEn_2", &Record::_nameEn},
          {"CShipType_2", &Record::_shipType}};
}

}  // namespace MarvaneSpace
