#pragma once

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A frame definition: a start frame number and its frame distance. FindAll
// gives the rows in storage's order.
class ZEQ_COMMON_API FramedefineDAO : public TableRecord<FramedefineDAO, subDBDAO> {
 public:
  FramedefineDAO();
  ~FramedefineDAO() override;

  int startFrameNo = 0;
  double frameDistance = 0.0;
};

}  // namespace MarvaneSpace
