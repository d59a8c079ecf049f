#pragma once

#include "reference/TankTypeDictionary.h"

namespace MarvaneSpace {

// Corrosion types of tanks (see TankTypeDictionary).
class ZEQ_COMMON_API T_Kwr_Tank_CorrosionTypeDAO : public TankTypeDictionary<T_Kwr_Tank_CorrosionTypeDAO> {
 public:
  T_Kwr_Tank_CorrosionTypeDAO();
  ~T_Kwr_Tank_CorrosionTypeDAO() override;
};

}  // namespace MarvaneSpace
