#pragma once

#include <string>

#include "core/OneRowTable.h"

namespace MarvaneSpace {

// The watertight bulkheads: the collision and fore-peak BH frames as texts, the
// number of longitudinal bulkheads and the two ends of the parallel part as
// frame positions. One row per work database.
class ZEQ_COMMON_API WaterBulkheadDAO : public OneRowTable<WaterBulkheadDAO> {
 public:
  WaterBulkheadDAO();
  ~WaterBulkheadDAO() override;

  std::string collisionBHFrame;
  std::string forePeakBHFrame;
  int longiBulkheadNum = 0;
  std::string parallelPartAFTFrame;
  int parallelPartAFTFrameNo = 0;
  double parallelPartAFTFrameOffset = 0.0;
  std::string parallelPartForeFrame;
  int parallelPartForeFrameNo = 0;
  double parallelPartForeFrameOffset = 0.0;
};

}  // namespace MarvaneSpace
