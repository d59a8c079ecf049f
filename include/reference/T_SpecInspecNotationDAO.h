#pragma once

#include "reference/CodeDictionary.h"

namespace MarvaneSpace {

// The notation dictionary of special-inspection notations (see CodeDictionary).
class ZEQ_COMMON_API T_SpecInspecNotationDAO : public CodeDictionary<T_SpecInspecNotationDAO> {
 public:
  T_SpecInspecNotationDAO();
  ~T_SpecInspecNotationDAO() override;
};

}  // namespace MarvaneSpace
