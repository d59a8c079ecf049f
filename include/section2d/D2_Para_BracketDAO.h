#pragma once

#include <list>
#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A parametric bracket of a 2D section. Its id-like texts (hopperIDs,
// panelIDs, selectedGeomIDs1 and 2, shellID, stiffID1 and 2) are plain text,
// stored as given.
class ZEQ_COMMON_API D2_Para_BracketDAO : public TableRecord<D2_Para_BracketDAO, subDBDAO> {
 public:
  D2_Para_BracketDAO();
  ~D2_Para_BracketDAO() override;

  // Each appends the records whose key column ("CParaID_52", "CSectionID_52" in
  // turn) equals its argument; the list is never cleared.
  static ResultMsg FindByParaID(int paraId, std::list<D2_Para_BracketDAO*>& records);
  static ResultMsg FindBySectionID(int sectionId, std::list<D2_Para_BracketDAO*>& records);

  double bracketFrameH1 = 0.0;
  double bracketFrameH2 = 0.0;
  int bracketMaterialID = 0;
  double bracketT = 0.0;
  double crossX = 0.0;
  double crossY = 0.0;
  std::string hopperIDs;
  std::string panelIDs;
  int paraID = 0;
  int sectionID = 0;
  std::string selectedGeomIDs1;
  std::string selectedGeomIDs2;
  int selectedType1 = 0;
  int selectedType2 = 0;
  std::string shellID;
  std::string stiffID1;
  std::string stiffID2;
};

}  // namespace MarvaneSpace
