#pragma once

#include <list>
#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A web-frame zone between two frame positions, keyed by area type and location
// type. The space count is kept twice, "CSpaceNumBetweenFrames_33" in
// spaceNumBetweenFrames (int) and "CSpaceNumBetweenFrames_39" in
// spaceNumBetweenFrames_double (double): each is stored in its own column, and
// neither is converted into or kept equal to the other.
class ZEQ_COMMON_API WebFrameTableDAO : public TableRecord<WebFrameTableDAO, subDBDAO> {
 public:
  WebFrameTableDAO();
  ~WebFrameTableDAO() override;

  // Appends the zones whose area type is `area` and location type `location`;
  // the list is never cleared.
  static ResultMsg FindByType(int area, int location, std::list<WebFrameTableDAO*>& records);

  // Deletes the zones whose area type is `area` and location type `location`;
  // the record itself plays no part and is left unchanged. With `commitFlag` 0
  // the work database is committed at once (a refused delete still reports its
  // own failure), otherwise the deletion stays pending until its next commit. A
  // failure is logged once.
  virtual ResultMsg delAllByType(int area, int location, int commitFlag);

  int areaType = 0;
  int currentState = 0;
  std::string endFrame;
  int endFrameNo = 0;
  double endFrameOffset = 0.0;
  int locationType = 0;
  int spaceNumBetweenFrames = 0;
  double spaceNumBetweenFrames_double = 0.0;
  std::string startFrame;
  int startFrameNo = 0;
  double startFrameOffset = 0.0;
};

}  // namespace MarvaneSpace
