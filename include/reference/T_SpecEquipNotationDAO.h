#pragma once

#include "reference/CodeDictionary.h"

namespace MarvaneSpace {

// The notation dictionary of special-equipment notations (see CodeDictionary).
class ZEQ_COMMON_API T_SpecEquipNotationDAO : public CodeDictionary<T_SpecEquipNotationDAO> {
 public:
  T_SpecEquipNotationDAO();
  ~T_SpecEquipNotationDAO() override;
};

}  // namespace MarvaneSpace
