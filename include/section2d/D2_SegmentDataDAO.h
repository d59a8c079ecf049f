#pragma once

#include <list>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// One segment of a section's 2D geometry: the parent it belongs to
// (parentID), its place there (index), its section, a source id, a geometry
// id and its start and end parameters. `name` is not stored: it reads
// "new DAO".
class ZEQ_COMMON_API D2_SegmentDataDAO : public TableRecord<D2_SegmentDataDAO, subDBDAO> {
 public:
  D2_SegmentDataDAO();
  ~D2_SegmentDataDAO() override;

  // The finders append behind what `records` holds and never clear it. FindAll
  // and FindBySrcID sort by section, parent and index; FindBySectionID by
  // parent and index; FindByParentID by index. Rows equal in every sorted
  // column keep storage's order.
  static ResultMsg FindAll(std::list<D2_SegmentDataDAO*>& records);
  static ResultMsg FindByParentID(int parentId, std::list<D2_SegmentDataDAO*>& records);
  static ResultMsg FindBySectionID(int sectionId, std::list<D2_SegmentDataDAO*>& records);
  static ResultMsg FindBySrcID(int srcId, std::list<D2_SegmentDataDAO*>& records);

  double endPara = 0.0;
  int geomID = -1;
  int index = -1;
  int parentID = -1;
  int sectionID = -1;
  int srcID = -1;
  double startPara = 0.0;
};

}  // namespace MarvaneSpace
