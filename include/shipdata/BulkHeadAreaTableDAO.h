#pragma once

#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A bulkhead area between two frame positions; DAO::name is its name.
class ZEQ_COMMON_API BulkHeadAreaTableDAO : public TableRecord<BulkHeadAreaTableDAO, subDBDAO> {
 public:
  BulkHeadAreaTableDAO();
  ~BulkHeadAreaTableDAO() override;

  int currentState = 0;
  std::string endFrame;
  int endFrameNo = 0;
  double endFrameOffset = 0.0;
  std::string startFrame;
  int startFrameNo = 0;
  double startFrameOffset = 0.0;
};

}  // namespace MarvaneSpace
