#pragma once

#include "core/OneRowTable.h"

namespace MarvaneSpace {

// Basic data of a floating production unit: bottom type, change strategy, refit
// flag and the values N, NT, Nfd, Nr, Nt_Interval, Tbal, Tmax, Tz and V. One
// row per work database.
class ZEQ_COMMON_API FPSOBasicDataDAO : public OneRowTable<FPSOBasicDataDAO> {
 public:
  FPSOBasicDataDAO();
  ~FPSOBasicDataDAO() override;

  int bottomType = 0;
  int changeStrategy = 0;
  double n = 0.0;
  int nT = 0;
  double nfd = 0.0;
  double nr = 0.0;
  double nt_Interval = 0.0;
  int refitFlag = 0;
  double tbal = 0.0;
  double tmax = 0.0;
  double tz = 0.0;
  double v = 0.0;
};

}  // namespace MarvaneSpace
