#pragma once

#include <list>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// One curve of a section's 2D geometry, keyed as a point is (geometry id,
// parent, index, section), with the panel it applies to (panelAppID).
// `name` is not stored: it reads "new DAO".
class ZEQ_COMMON_API D2_CurveDataDAO : public TableRecord<D2_CurveDataDAO, subDBDAO> {
 public:
  D2_CurveDataDAO();
  ~D2_CurveDataDAO() override;

  // The finders append behind what `records` holds and never clear it. FindAll
  // and FindByPanelAppID sort by section, parent and index; FindBySecctionID
  // by parent and index; FindByParentGeomID by index; FindByGeomID keeps
  // storage's order. Rows equal in every sorted column keep storage's order.
  static ResultMsg FindAll(std::list<D2_CurveDataDAO*>& records);
  static ResultMsg FindByGeomID(int geomId, std::list<D2_CurveDataDAO*>& records);
  static ResultMsg FindByPanelAppID(int panelAppId, std::list<D2_CurveDataDAO*>& records);
  static ResultMsg FindByParentGeomID(int parentGeomId, std::list<D2_CurveDataDAO*>& records);
  static ResultMsg FindBySecctionID(int secctionId, std::list<D2_CurveDataDAO*>& records);

  int clockwise = 0;
  int geomID = -1;
  int index = -1;
  int panelAppID = -1;
  int parentGeomID = -1;
  int secctionID = -1;
  int type = 0;
};

}  // namespace MarvaneSpace
