#pragma once

#include "core/OneRowTable.h"

namespace MarvaneSpace {

// The hull-girder bending and shear options. One row per work database.
class ZEQ_COMMON_API HullGirderLoadDAO : public OneRowTable<HullGirderLoadDAO> {
 public:
  HullGirderLoadDAO();
  ~HullGirderLoadDAO() override;

  int bendInputMethod = 0;
  int bendIsOutput = 0;
  int bendWorkForm = 0;
  int shearIsOutput = 0;
  int shearWorkForm = 0;
};

}  // namespace MarvaneSpace
