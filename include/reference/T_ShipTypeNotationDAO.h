#pragma once

#include "reference/CodeDictionary.h"

namespace MarvaneSpace {

// The notation dictionary of ship-type notations (see CodeDictionary).
class ZEQ_COMMON_API T_ShipTypeNotationDAO : public CodeDictionary<T_ShipTypeNotationDAO> {
 public:
  T_ShipTypeNotationDAO();
  ~T_ShipTypeNotationDAO() override;
};

}  // namespace MarvaneSpace
