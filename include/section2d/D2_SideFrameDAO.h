#pragma once

#include <list>
#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A side frame of a 2D section. Of its texts only panelIDs is an id list; the
// others are stored as given.
class ZEQ_COMMON_API D2_SideFrameDAO : public TableRecord<D2_SideFrameDAO, subDBDAO> {
 public:
  D2_SideFrameDAO();
  ~D2_SideFrameDAO() override;

  // Each appends the records whose key column ("CParaID_21", "CSectionID_21" in
  // turn) equals its argument; the list is never cleared.
  static ResultMsg FindByParaID(int paraId, std::list<D2_SideFrameDAO*>& records);
  static ResultMsg FindBySectionID(int sectionId, std::list<D2_SideFrameDAO*>& records);

  // The ids of the panels ("CPanelIDs_32"): appended to `ids`, and written and
  // saved at once (inserting a new record).
  ResultMsg getPanelIDs(std::list<int>& ids);
  ResultMsg savePanelIDs(std::list<int> ids);

  double b1 = 0.0;
  int b1Type = 0;
  double b2 = 0.0;
  int b2Type = 0;
  double b3 = 0.0;
  std::string framePlateID;
  double h1 = 0.0;
  double h2 = 0.0;
  double hl = 0.0;
  std::string hopperFrameIDs;
  std::string hopperIDs;
  std::string hopperselGeomIDs;
  int hopperselType = 0;
  double hu = 0.0;
  double lowerBraketFrameH1 = 0.0;
  double lowerBraketFrameH2 = 0.0;
  int lowerBraketFrameID1 = 0;
  int lowerBraketFrameID2 = 0;
  int lowerBraketMaterialID = 0;
  std::string lowerBraketPlateID;
  double lowerBraketT = 0.0;
  double lowerCrossX = 0.0;
  double lowerCrossY = 0.0;
  std::string lowerFrameIDs;
  std::string outshellGeomIDs;
  int outshellselType = 0;
  std::string panelIDs;
  int paraID = 0;
  int plate1MaterialID = 0;
  double plate1Offset = 0.0;
  double plate1t = 0.0;
  double plate1w = 0.0;
  int plate2MaterialID = 0;
  double plate2Offset = 0.0;
  double plate2t = 0.0;
  double plate2w = 0.0;
  int plate3MaterialID = 0;
  double plate3Offset = 0.0;
  double plate3t = 0.0;
  double plate3w = 0.0;
  int sectionID = 0;
  std::string shellID;
  std::string slopingFrameIDs;
  std::string slopingIDs;
  std::string slopingselGeomIDs;
  int slopingselType = 0;
  double t1 = 0.0;
  int t1MaterialID = 0;
  double t2 = 0.0;
  int t2MaterialID = 0;
  double t3 = 0.0;
  int t3MaterialID = 0;
  int tBAfterCount = 0;
  int tBPreCount = 0;
  double upperBraketFrameH1 = 0.0;
  double upperBraketFrameH2 = 0.0;
  int upperBraketFrameID1 = 0;
  int upperBraketFrameID2 = 0;
  int upperBraketMaterialID = 0;
  std::string upperBraketPlateID;
  double upperBraketT = 0.0;
  double upperCrossX = 0.0;
  double upperCrossY = 0.0;
  std::string upperFrameIDs;
};

}  // namespace MarvaneSpace
