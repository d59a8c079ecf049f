#pragma once

#include "reference/CodeDictionary.h"

namespace MarvaneSpace {

// The notation dictionary of material grades (see CodeDictionary).
class ZEQ_COMMON_API T_MaterialGradeDAO : public CodeDictionary<T_MaterialGradeDAO> {
 public:
  T_MaterialGradeDAO();
  ~T_MaterialGradeDAO() override;
};

}  // namespace MarvaneSpace
