#pragma once

#include <list>
#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A vertically corrugated longitudinal bulkhead of a 2D section; the segment
// texts are stored as given.
class ZEQ_COMMON_API D2_VerticalCorrugatedLongitudinalDAO
    : public TableRecord<D2_VerticalCorrugatedLongitudinalDAO, subDBDAO> {
 public:
  D2_VerticalCorrugatedLongitudinalDAO();
  ~D2_VerticalCorrugatedLongitudinalDAO() override;

  // Each appends the records whose key column ("CParaID_18", "CSectionID_18" in
  // turn) equals its argument; the list is never cleared.
  static ResultMsg FindByParaID(int paraId, std::list<D2_VerticalCorrugatedLongitudinalDAO*>& records);
  static ResultMsg FindBySectionID(int sectionId, std::list<D2_VerticalCorrugatedLongitudinalDAO*>& records);

  // The ids of the panels ("CPanelIDs_18"): appended to `ids`, and written and
  // saved at once (inserting a new record).
  ResultMsg getPanelIDs(std::list<int>& ids);
  ResultMsg savePanelIDs(std::list<int> ids);

  double a = 0.0;
  double b = 0.0;
  double b1 = 0.0;
  double b2 = 0.0;
  double b3 = 0.0;
  double b4 = 0.0;
  double b_hclb = 0.0;
  std::string bottomSegment;
  int bottomType = 0;
  double c = 0.0;
  double h1 = 0.0;
  double h2 = 0.0;
  double h3 = 0.0;
  double h4 = 0.0;
  int manufactureType = 0;
  std::string panelIDs;
  int paraID = 0;
  int sectionID = 0;
  std::string topSegment;
  int topType = 0;
  int type = 0;
};

}  // namespace MarvaneSpace
