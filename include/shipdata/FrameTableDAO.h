#pragma once

#include "core/OneRowTable.h"

namespace MarvaneSpace {

// Settings of the ship's frame system. One row per work database.
class ZEQ_COMMON_API FrameTableDAO : public OneRowTable<FrameTableDAO> {
 public:
  FrameTableDAO();
  ~FrameTableDAO() override;

  int decimalFlag = 0;
  double fPLLtoFPDistance = 0.0;
  double fR0toAPdistance = 0.0;
  int frameDefDir = 0;
  int stationNum = 0;
  int stationPos = 0;
  double transomtoAPdistance = 0.0;
};

}  // namespace MarvaneSpace
