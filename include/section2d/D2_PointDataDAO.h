#pragma once

#include <list>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// One point of a section's 2D geometry: its own geometry id, the element it
// belongs to (parentGeomID), its place there (index) and its section.
// `name` is not stored: it reads "new DAO".
class ZEQ_COMMON_API D2_PointDataDAO : public TableRecord<D2_PointDataDAO, subDBDAO> {
 public:
  D2_PointDataDAO();
  ~D2_PointDataDAO() override;

  // The finders append behind what `records` holds and never clear it. FindAll
  // sorts by section, parent and index; FindBySecctionID by parent and index;
  // FindByParentGeomID by index; FindByGeomID keeps storage's order. Rows
  // equal in every sorted column keep storage's order.
  static ResultMsg FindAll(std::list<D2_PointDataDAO*>& records);
  static ResultMsg FindByGeomID(int geomId, std::list<D2_PointDataDAO*>& records);
  static ResultMsg FindByParentGeomID(int parentGeomId, std::list<D2_PointDataDAO*>& records);
  static ResultMsg FindBySecctionID(int secctionId, std::list<D2_PointDataDAO*>& records);

  int geomID = -1;
  int parentGeomID = -1;
  int secctionID = -1;
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
  int index = 0;
};

}  // namespace MarvaneSpace
