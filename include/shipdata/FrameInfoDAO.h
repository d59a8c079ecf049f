#pragma once

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// One frame: its number, its distances from AP and from AE and its xAEL ratio.
// FindAll, in storage's order, is the only finder.
class ZEQ_COMMON_API FrameInfoDAO : public TableRecord<FrameInfoDAO, subDBDAO> {
 public:
  FrameInfoDAO();
  ~FrameInfoDAO() override;

  static ResultMsg FindByID(int id, FrameInfoDAO*& record) = delete;

  int frameNo = 0;
  double distancefromAP = 0.0;
  double distancefromAE = 0.0;
  double xAELRatio = 0.0;
};

}  // namespace MarvaneSpace
