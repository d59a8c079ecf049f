#pragma once

#include <list>
#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A local breadth between two frame positions, with its tank; DAO::name is its
// name.
class ZEQ_COMMON_API BLocalTableDAO : public TableRecord<BLocalTableDAO, subDBDAO> {
 public:
  BLocalTableDAO();
  ~BLocalTableDAO() override;

  // Appends every row by ascending "CIndex_55", ties in storage's order;
  // the list is never cleared.
  static ResultMsg FindAll(std::list<BLocalTableDAO*>& records);

  int currentState = 0;
  std::string endFrame;
  int endFrameNo = 0;
  double endFrameOffset = 0.0;
  int index = 0;
  double localBreadth = 0.0;
  std::string startFrame;
  int startFrameNo = 0;
  double startFrameOffset = 0.0;
  std::string tankName;
};

}  // namespace MarvaneSpace
