#pragma once

#include "core/subDBDAO.h"
#include "reference/ProfileDataRecord.h"

namespace MarvaneSpace {

// A profile shape of the project, in the work database, with its use flag.
class ZEQ_COMMON_API S_P_ProfileDataDAO : public ProfileDataRecord<S_P_ProfileDataDAO, subDBDAO> {
 public:
  S_P_ProfileDataDAO();
  ~S_P_ProfileDataDAO() override;

  int _useFlag = 0;
};

}  // namespace MarvaneSpace
