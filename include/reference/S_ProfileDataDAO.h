#pragma once

#include "core/dataDictionaryDAO.h"
#include "reference/ProfileDataRecord.h"

namespace MarvaneSpace {

// A profile shape of the configuration database's profile library, with
// its use count.
class ZEQ_COMMON_API S_ProfileDataDAO : public ProfileDataRecord<S_ProfileDataDAO, dataDictionaryDAO> {
 public:
  S_ProfileDataDAO();
  ~S_ProfileDataDAO() override;

  int _useCount = 0;
};

}  // namespace MarvaneSpace
