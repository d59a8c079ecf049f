#pragma once

#include <list>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// One boundary of a polygon of a section's 2D geometry, keyed as a point is
// (geometry id, parent, index, section), with a boundary type; a parent's
// boundaries are indexed within each type. `name` is not stored: it reads
// "new DAO".
class ZEQ_COMMON_API D2_PolygonBoundaryDAO : public TableRecord<D2_PolygonBoundaryDAO, subDBDAO> {
 public:
  D2_PolygonBoundaryDAO();
  ~D2_PolygonBoundaryDAO() override;

  // The finders append behind what `records` holds and never clear it. FindAll
  // sorts by section, parent, type and index; FindBySecctionID by parent,
  // type and index; FindByParentGeomID by type and index; FindByGeomID keeps
  // storage's order. Rows equal in every sorted column keep storage's order.
  static ResultMsg FindAll(std::list<D2_PolygonBoundaryDAO*>& records);
  static ResultMsg FindByGeomID(int geomId, std::list<D2_PolygonBoundaryDAO*>& records);
  static ResultMsg FindByParentGeomID(int parentGeomId, std::list<D2_PolygonBoundaryDAO*>& records);
  static ResultMsg FindBySecctionID(int secctionId, std::list<D2_PolygonBoundaryDAO*>& records);

  int geomID = -1;
  int index = -1;
  int parentGeomID = -1;
  int secctionID = -1;
  int type = 0;
};

}  // namespace MarvaneSpace
