#pragma once

#include "reference/CodeDictionary.h"

namespace MarvaneSpace {

// The notation dictionary of BC notations (see CodeDictionary).
class ZEQ_COMMON_API T_BcnotationDAO : public CodeDictionary<T_BcnotationDAO> {
 public:
  T_BcnotationDAO();
  ~T_BcnotationDAO() override;
};

}  // namespace MarvaneSpace
