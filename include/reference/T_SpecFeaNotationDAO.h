#pragma once

#include "reference/CodeDictionary.h"

namespace MarvaneSpace {

// The notation dictionary SpecFeaNotation (see CodeDictionary).
class ZEQ_COMMON_API T_SpecFeaNotationDAO : public CodeDictionary<T_SpecFeaNotationDAO> {
 public:
  T_SpecFeaNotationDAO();
  ~T_SpecFeaNotationDAO() override;
};

}  // namespace MarvaneSpace
