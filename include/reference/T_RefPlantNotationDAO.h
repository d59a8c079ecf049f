#pragma once

#include "reference/CodeDictionary.h"

namespace MarvaneSpace {

// The notation dictionary RefPlantNotation (see CodeDictionary).
class ZEQ_COMMON_API T_RefPlantNotationDAO : public CodeDictionary<T_RefPlantNotationDAO> {
 public:
  T_RefPlantNotationDAO();
  ~T_RefPlantNotationDAO() override;
};

}  // namespace MarvaneSpace
