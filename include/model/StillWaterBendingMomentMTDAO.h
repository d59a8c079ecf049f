#pragma once

#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// One still-water bending moment entry: a condition, a position (frame and
// offset) and the hogging and sagging values there. Rows live in the work
// database.
class ZEQ_COMMON_API StillWaterBendingMomentMTDAO : public TableRecord<StillWaterBendingMomentMTDAO, subDBDAO> {
 public:
  StillWaterBendingMomentMTDAO();
  ~StillWaterBendingMomentMTDAO() override;

  std::string _ondition;
  double _frame = 0.0;
  double _offset = 0.0;
  double _hogging = 0.0;
  double _sagging = 0.0;
};

}  // namespace MarvaneSpace
