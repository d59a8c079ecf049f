#pragma once

#include "reference/TankTypeDictionary.h"

namespace MarvaneSpace {

// Test types of tanks (see TankTypeDictionary).
class ZEQ_COMMON_API T_Kwr_Tank_TestTypeDAO : public TankTypeDictionary<T_Kwr_Tank_TestTypeDAO> {
 public:
  T_Kwr_Tank_TestTypeDAO();
  ~T_Kwr_Tank_TestTypeDAO() override;
};

}  // namespace MarvaneSpace
