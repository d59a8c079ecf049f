#pragma once

#include "reference/CodeDictionary.h"

namespace MarvaneSpace {

// The notation dictionary of special-duty notations (see CodeDictionary).
class ZEQ_COMMON_API T_SpecDutyNotationDAO : public CodeDictionary<T_SpecDutyNotationDAO> {
 public:
  T_SpecDutyNotationDAO();
  ~T_SpecDutyNotationDAO() override;
};

}  // namespace MarvaneSpace
