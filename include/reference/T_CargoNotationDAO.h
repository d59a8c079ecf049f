#pragma once

#include "reference/CodeDictionary.h"

namespace MarvaneSpace {

// The notation dictionary of cargo notations (see CodeDictionary).
class ZEQ_COMMON_API T_CargoNotationDAO : public CodeDictionary<T_CargoNotationDAO> {
 public:
  T_CargoNotationDAO();
  ~T_CargoNotationDAO() override;
};

}  // namespace MarvaneSpace
