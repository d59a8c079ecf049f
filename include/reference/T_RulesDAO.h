#pragma once

#include <string>

#include "core/TableRecord.h"
#include "core/dataDictionaryDAO.h"

namespace MarvaneSpace {

// Rules of the configuration database: a code with its names and its rule
// versions, a text stored as given.
class ZEQ_COMMON_API T_RulesDAO : public TableRecord<T_RulesDAO, dataDictionaryDAO> {
 public:
  T_RulesDAO();
  ~T_RulesDAO() override;

  std::string _cName;
  int _code = 0;
  std::string _eName;
  std::string _ruleVersions;
};

}  // namespace MarvaneSpace
