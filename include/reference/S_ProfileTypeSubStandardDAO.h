#pragma once

#include <string>

#include "core/TableRecord.h"
#include "core/dataDictionaryDAO.h"

namespace MarvaneSpace {

// A profile type with a sub-standard. The type starts as "0". Configuration
// database; DAO::name is not stored.
class ZEQ_COMMON_API S_ProfileTypeSubStandardDAO : public TableRecord<S_ProfileTypeSubStandardDAO, dataDictionaryDAO> {
 public:
  S_ProfileTypeSubStandardDAO();
  ~S_ProfileTypeSubStandardDAO() override;

  std::string _profileType = "0";
  std::string _subStandard;
};

}  // namespace MarvaneSpace
