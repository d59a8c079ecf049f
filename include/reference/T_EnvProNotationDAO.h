#pragma once

#include "reference/CodeDictionary.h"

namespace MarvaneSpace {

// The notation dictionary EnvProNotation (see CodeDictionary).
class ZEQ_COMMON_API T_EnvProNotationDAO : public CodeDictionary<T_EnvProNotationDAO> {
 public:
  T_EnvProNotationDAO();
  ~T_EnvProNotationDAO() override;
};

}  // namespace MarvaneSpace
