#pragma once

#include <list>
#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// The corrugated area of a parametric member: its geometry and its panels.
class ZEQ_COMMON_API D2_CorrugatedAreaInfoDAO : public TableRecord<D2_CorrugatedAreaInfoDAO, subDBDAO> {
 public:
  D2_CorrugatedAreaInfoDAO();
  ~D2_CorrugatedAreaInfoDAO() override;

  // Appends the records whose "CParaID_18" equals `paraId`; the list is never cleared.
  static ResultMsg FindByParaID(int paraId, std::list<D2_CorrugatedAreaInfoDAO*>& records);

  // The ids of the geometry records ("CGeoIDs_52"): appended to `ids`, and written and
  // saved at once (inserting a new record).
  ResultMsg getGeoIDs(std::list<int>& ids);
  ResultMsg saveGeoIDs(std::list<int> ids);

  // The ids of the panels ("CPanelIDs_52"): appended to `ids`, and written and
  // saved at once (inserting a new record).
  ResultMsg getPanelIDs(std::list<int>& ids);
  ResultMsg savePanelIDs(std::list<int> ids);

  std::string geoIDs;
  std::string panelIDs;
  int paraID = 0;
  int typeID = 0;
  double xPosition = 0.0;
};

}  // namespace MarvaneSpace
