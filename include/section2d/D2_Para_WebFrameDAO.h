#pragma once

#include <list>
#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A parametric web frame of a 2D section; selectedGeomIDs and selectedtype1
// are plain text, stored as given.
class ZEQ_COMMON_API D2_Para_WebFrameDAO : public TableRecord<D2_Para_WebFrameDAO, subDBDAO> {
 public:
  D2_Para_WebFrameDAO();
  ~D2_Para_WebFrameDAO() override;

  // Each appends the records whose key column ("CParaID_62", "CSectionID_62" in
  // turn) equals its argument; the list is never cleared.
  static ResultMsg FindByParaID(int paraId, std::list<D2_Para_WebFrameDAO*>& records);
  static ResultMsg FindBySectionID(int sectionId, std::list<D2_Para_WebFrameDAO*>& records);

  // The ids of the geometry records ("CGeomIDs_62"): appended to `ids`, and written and
  // saved at once (inserting a new record).
  ResultMsg getGeoIDs(std::list<int>& ids);
  ResultMsg saveGeoIDs(std::list<int> ids);

  // The ids of the panels ("CPanelIDs_62"): appended to `ids`, and written and
  // saved at once (inserting a new record).
  ResultMsg getPanelIDs(std::list<int>& ids);
  ResultMsg savePanelIDs(std::list<int> ids);

  std::string geomIDs;
  double h1 = 0.0;
  double h10 = 0.0;
  double h11 = 0.0;
  double h12 = 0.0;
  double h2 = 0.0;
  double h3 = 0.0;
  double h4 = 0.0;
  double h5 = 0.0;
  double h6 = 0.0;
  double h7 = 0.0;
  double h8 = 0.0;
  double h9 = 0.0;
  std::string panelIDs;
  int paraID = 0;
  double r1 = 0.0;
  double r10 = 0.0;
  double r11 = 0.0;
  double r12 = 0.0;
  double r2 = 0.0;
  double r3 = 0.0;
  double r4 = 0.0;
  double r5 = 0.0;
  double r6 = 0.0;
  double r7 = 0.0;
  double r8 = 0.0;
  double r9 = 0.0;
  int sectionID = 0;
  std::string selectedGeomIDs;
  std::string selectedtype1;
  int type1 = 0;
  int type2 = 0;
};

}  // namespace MarvaneSpace
