#pragma once

#include "reference/CodeDictionary.h"

namespace MarvaneSpace {

// The notation dictionary of class characters (see CodeDictionary).
class ZEQ_COMMON_API T_ClassCharacterDAO : public CodeDictionary<T_ClassCharacterDAO> {
 public:
  T_ClassCharacterDAO();
  ~T_ClassCharacterDAO() override;
};

}  // namespace MarvaneSpace
