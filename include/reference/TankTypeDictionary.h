#pragma once

#include <string>

#include "core/TableRecord.h"
#include "core/dataDictionaryDAO.h"

namespace MarvaneSpace {

// A tank-type dictionary of the configuration database (corrosion types, test
// types): a type code, a memo, the name in DAO::name ("CName_2"), the English
// name and a ship type. The ship type is a plain number; nothing looks it up.
template <class Record>
class ZEQ_COMMON_API TankTypeDictionary : public TableRecord<Record, dataDictionaryDAO> {
 public:
  int _codeType = 0;
  std::string _memo;
  std::string _nameEn;
  int _shipType = 0;

 protected:
  TankTypeDictionary() = default;
  ~TankTypeDictionary() override = default;
};

}  // namespace MarvaneSpace
