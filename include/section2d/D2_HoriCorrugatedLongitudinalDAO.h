#pragma once

#include <list>
#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A horizontally corrugated longitudinal bulkhead of a 2D section; the
// segment texts are stored as given.
class ZEQ_COMMON_API D2_HoriCorrugatedLongitudinalDAO : public TableRecord<D2_HoriCorrugatedLongitudinalDAO, subDBDAO> {
 public:
  D2_HoriCorrugatedLongitudinalDAO();
  ~D2_HoriCorrugatedLongitudinalDAO() override;

  // Each appends the records whose key column ("CParaID_18", "CSectionID_18" in
  // turn) equals its argument; the list is never cleared.
  static ResultMsg FindByParaID(int paraId, std::list<D2_HoriCorrugatedLongitudinalDAO*>& records);
  static ResultMsg FindBySectionID(int sectionId, std::list<D2_HoriCorrugatedLongitudinalDAO*>& records);

  // The ids of the panels ("CPanelIDs_18"): appended to `ids`, and written and
  // saved at once (inserting a new record).
  ResultMsg getPanelIDs(std::list<int>& ids);
  ResultMsg savePanelIDs(std::list<int> ids);

  int afterFixType = 0;
  double b_hclb = 0.0;
  std::string bottomSegment;
  int bottomType = 0;
  int foreFixType = 0;
  int manufactureType = 0;
  int orient = 0;
  std::string panelIDs;
  int paraID = 0;
  int sectionID = 0;
  std::string topSegment;
  int topType = 0;
};

}  // namespace MarvaneSpace
