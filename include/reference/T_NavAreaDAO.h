#pragma once

#include "reference/CodeDictionary.h"

namespace MarvaneSpace {

// The notation dictionary of navigation areas (see CodeDictionary).
class ZEQ_COMMON_API T_NavAreaDAO : public CodeDictionary<T_NavAreaDAO> {
 public:
  T_NavAreaDAO();
  ~T_NavAreaDAO() override;
};

}  // namespace MarvaneSpace
