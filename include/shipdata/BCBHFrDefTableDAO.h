#pragma once

#include <list>
#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A corrugated-bulkhead frame definition: its frame position, Cor depth and
// direction, LStool, the LS aft and fore plates and the tank; DAO::name is its
// name. The Cor depth is kept twice, "CCorDepth_33" in corDepth (int) and
// "CCorDepth_double_53" in corDepth_double (double): each is stored in its own
// column, and neither is converted into or kept equal to the other. The plates'
// frame numbers are "CFrameofLSAftPlate_33" and "CFrameofLSForePlate_33".
class ZEQ_COMMON_API BCBHFrDefTableDAO : public TableRecord<BCBHFrDefTableDAO, subDBDAO> {
 public:
  BCBHFrDefTableDAO();
  ~BCBHFrDefTableDAO() override;

  // Appends every row by ascending "CIndex_55", ties in storage's order;
  // the list is never cleared.
  static ResultMsg FindAll(std::list<BCBHFrDefTableDAO*>& records);

  int cBHD = 0;
  int corDepth = 0;
  double corDepth_double = 0.0;
  int corDirection = 0;
  int currentState = 0;
  std::string frame;
  int frameNo = 0;
  double frameOffset = 0.0;
  int frameofLSAftPlate = 0;
  int frameofLSForePlate = 0;
  double hofLSAftPlate = 0.0;
  double hofLSForePlate = 0.0;
  int index = 0;
  std::string lSPlate_Aft_Frame;
  double lSPlate_Aft_FrameOffset = 0.0;
  std::string lSPlate_Fore_Frame;
  double lSPlate_Fore_FrameOffset = 0.0;
  int lStool = 0;
  std::string tankName;
  int tankType = 0;
};

}  // namespace MarvaneSpace
