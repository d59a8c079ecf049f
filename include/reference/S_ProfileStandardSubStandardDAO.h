#pragma once

#include <string>

#include "core/TableRecord.h"
#include "core/dataDictionaryDAO.h"

namespace MarvaneSpace {

// A profile standard with a sub-standard. The standard starts as "0".
// Configuration database; DAO::name is not stored.
class ZEQ_COMMON_API S_ProfileStandardSubStandardDAO : public TableRecord<S_ProfileStandardSubStandardDAO, dataDictionaryDAO> {
 public:
  S_ProfileStandardSubStandardDAO();
  ~S_ProfileStandardSubStandardDAO() override;

  std::string _profileStandard = "0";
  std::string _subStandard;
};

}  // namespace MarvaneSpace
