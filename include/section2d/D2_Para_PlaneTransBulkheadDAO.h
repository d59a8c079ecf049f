#pragma once

#include <list>
#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A parametric plane transverse bulkhead of a 2D section; xs and ys are plain
// text, stored as given.
class ZEQ_COMMON_API D2_Para_PlaneTransBulkheadDAO : public TableRecord<D2_Para_PlaneTransBulkheadDAO, subDBDAO> {
 public:
  D2_Para_PlaneTransBulkheadDAO();
  ~D2_Para_PlaneTransBulkheadDAO() override;

  // Each appends the records whose key column ("CParaID_65", "CSectionID_65" in
  // turn) equals its argument; the list is never cleared.
  static ResultMsg FindByParaID(int paraId, std::list<D2_Para_PlaneTransBulkheadDAO*>& records);
  static ResultMsg FindBySectionID(int sectionId, std::list<D2_Para_PlaneTransBulkheadDAO*>& records);

  // The ids of the geometry records ("CGeoIDs_65"): appended to `ids`, and written and
  // saved at once (inserting a new record).
  ResultMsg getGeoIDs(std::list<int>& ids);
  ResultMsg saveGeoIDs(std::list<int> ids);

  // The ids of the panels ("CPanelIDs_65"): appended to `ids`, and written and
  // saved at once (inserting a new record).
  ResultMsg getPanelIDs(std::list<int>& ids);
  ResultMsg savePanelIDs(std::list<int> ids);

  std::string geoIDs;
  int index = 0;
  std::string panelIDs;
  int paraID = 0;
  int sectionID = 0;
  std::string xs;
  std::string ys;
};

}  // namespace MarvaneSpace
