#pragma once

#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// The bottom girder Y coordinate and the horizontal stringer and deck Z
// coordinate, as texts stored and returned unchanged.
class ZEQ_COMMON_API BottomHorizonDAO : public TableRecord<BottomHorizonDAO, subDBDAO> {
 public:
  BottomHorizonDAO();
  ~BottomHorizonDAO() override;

  std::string bottomGirderYcodinate;
  std::string horiStringerDeckZcodinate;
};

}  // namespace MarvaneSpace
