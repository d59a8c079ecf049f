#pragma once

#include "reference/CodeDictionary.h"

namespace MarvaneSpace {

// The notation dictionary SerResNotation (see CodeDictionary).
class ZEQ_COMMON_API T_SerResNotationDAO : public CodeDictionary<T_SerResNotationDAO> {
 public:
  T_SerResNotationDAO();
  ~T_SerResNotationDAO() override;
};

}  // namespace MarvaneSpace
