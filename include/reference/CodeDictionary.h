#pragma once

#include <string>

#include "core/TableRecord.h"
#include "core/dataDictionaryDAO.h"

namespace MarvaneSpace {

// A code dictionary of the configuration database whose rows begin with a
// Chinese name, an English name and a code ("CCName_1", "CEName_1",
// "Ccode_1"): the sixteen notation dictionaries, classes and ship flags. No
// column holds DAO::name, which stays "new DAO". There is no FindByID: one
// code is looked up in the list that FindAll fills.
template <class Record>
class ZEQ_COMMON_API CodeDictionary : public TableRecord<Record, dataDictionaryDAO> {
 public:
  static ResultMsg FindByID(int id, Record*& record) = delete;

  std::string _cName;
  std::string _eName;
  int _code = 0;

 protected:
  CodeDictionary() = default;
  ~CodeDictionary() override = default;
};

}  // namespace MarvaneSpace
