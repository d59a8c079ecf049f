#pragma once

#include <list>
#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A corrugated transverse bulkhead of a 2D section. The seven single panel
// ids, the panel-id list and panelInfo are independent: none is kept in step
// with another.
class ZEQ_COMMON_API D2_CorrugatedTransverseDAO : public TableRecord<D2_CorrugatedTransverseDAO, subDBDAO> {
 public:
  D2_CorrugatedTransverseDAO();
  ~D2_CorrugatedTransverseDAO() override;

  // Each appends the records whose key column ("CParaID_18", "CSectionID_18" in
  // turn) equals its argument; the list is never cleared.
  static ResultMsg FindByParaID(int paraId, std::list<D2_CorrugatedTransverseDAO*>& records);
  static ResultMsg FindBySectionID(int sectionId, std::list<D2_CorrugatedTransverseDAO*>& records);

  // The ids of the geometry records ("CGeoIDs_45"): appended to `ids`, and written and
  // saved at once (inserting a new record).
  ResultMsg getGeoIDs(std::list<int>& ids);
  ResultMsg saveGeoIDs(std::list<int> ids);

  // The ids of the panels ("CPanelIDs_18"): appended to `ids`, and written and
  // saved at once (inserting a new record).
  ResultMsg getPanelIDs(std::list<int>& ids);
  ResultMsg savePanelIDs(std::list<int> ids);

  double b1 = 0.0;
  double b2 = 0.0;
  double b3 = 0.0;
  double b4 = 0.0;
  double c = 0.0;
  double dx = 0.0;
  double dy = 0.0;
  std::string geoIDs;
  double h1 = 0.0;
  double h2 = 0.0;
  double h3 = 0.0;
  double h4 = 0.0;
  double h5 = 0.0;
  double hg = 0.0;
  int manufactureType = 0;
  int materialID = 0;
  int orient = 0;
  int panelID1 = 0;
  int panelID2 = 0;
  int panelID3 = 0;
  int panelID4 = 0;
  int panelID5 = 0;
  int panelID6 = 0;
  int panelID7 = 0;
  std::string panelIDs;
  std::string panelInfo;
  int paraID = 0;
  int sealing = 0;
  int sealingType = 0;
  int sectionID = 0;
  int support = 0;
  double thick = 0.0;
  int type = 0;
};

}  // namespace MarvaneSpace
