#pragma once

#include "reference/CodeDictionary.h"

namespace MarvaneSpace {

// The notation dictionary of operation area types (see CodeDictionary).
class ZEQ_COMMON_API T_OperAreaTypeDAO : public CodeDictionary<T_OperAreaTypeDAO> {
 public:
  T_OperAreaTypeDAO();
  ~T_OperAreaTypeDAO() override;
};

}  // namespace MarvaneSpace
