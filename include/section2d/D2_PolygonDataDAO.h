#pragma once

#include <list>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// One polygon of a section's 2D geometry, keyed as a point is (geometry id,
// parent, index, section), with the panel it applies to (panelAppID); its
// shape lies in the rows that name it as their parent. `name` is not
// stored: it reads "new DAO".
class ZEQ_COMMON_API D2_PolygonDataDAO : public TableRecord<D2_PolygonDataDAO, subDBDAO> {
 public:
  D2_PolygonDataDAO();
  ~D2_PolygonDataDAO() override;

  // The finders append behind what `records` holds and never clear it. FindAll
  // and FindByPanelAppID sort by section, parent and index; FindBySecctionID
  // by parent and index; FindByParentGeomID by index; FindByGeomID keeps
  // storage's order. Rows equal in every sorted column keep storage's order.
  static ResultMsg FindAll(std::list<D2_PolygonDataDAO*>& records);
  static ResultMsg FindByGeomID(int geomId, std::list<D2_PolygonDataDAO*>& records);
  static ResultMsg FindByPanelAppID(int panelAppId, std::list<D2_PolygonDataDAO*>& records);
  static ResultMsg FindByParentGeomID(int parentGeomId, std::list<D2_PolygonDataDAO*>& records);
  static ResultMsg FindBySecctionID(int secctionId, std::list<D2_PolygonDataDAO*>& records);

  int geomID = -1;
  int index = -1;
  int panelAppID = -1;
  int parentGeomID = -1;
  int secctionID = -1;
};

}  // namespace MarvaneSpace
