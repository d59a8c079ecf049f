#pragma once

#include <string>

#include "core/TableRecord.h"
#include "core/dataDictionaryDAO.h"

namespace MarvaneSpace {

// Ship types of the configuration database: a code with its names and its
// rules, a text stored as given that names rules only by value.
class ZEQ_COMMON_API T_ShipTypeDAO : public TableRecord<T_ShipTypeDAO, dataDictionaryDAO> {
 public:
  T_ShipTypeDAO();
  ~T_ShipTypeDAO() override;

  std::string _cName;
  int _code = 0;
  std::string _eName;
  std::string _rules;
};

}  // namespace MarvaneSpace
