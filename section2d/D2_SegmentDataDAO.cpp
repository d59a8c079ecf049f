#include "section2d/D2_SegmentDataDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<D2_SegmentDataDAO> TableOf<D2_SegmentDataDAO>::spec{
    "D2_SegmentDataDAO",
    "T_D2_SegmentData_25",
    {{"CEndPara_25", &D2_SegmentDataDAO::endPara},
     {"CGeomID_25", &D2_SegmentDataDAO::geomID},
     {"CIndex_25", &D2_SegmentDataDAO::index},
     {"CParentID_25", &D2_SegmentDataDAO::parentID},
     {"CSectionID_25", &D2_SegmentDataDAO::sectionID},
     {"CSrcID_25", &D2_SegmentDataDAO::srcID},
     {"CStartPara_25", &D2_SegmentDataDAO::startPara}}};

template class TableRecord<D2_SegmentDataDAO, subDBDAO>;

D2_SegmentDataDAO::D2_SegmentDataDAO() = default;
D2_SegmentDataDAO::~D2_SegmentDataDAO() = default;

ResultMsg D2_SegmentDataDAO::FindAll(std::list<D2_SegmentDataDAO*>& records) {
  return findAllInOrder("CSectionID_25,CParentID_25,CIndex_25", records);
}

ResultMsg D2_SegmentDataDAO::FindByParentID(int parentId, std::list<D2_SegmentDataDAO*>& records) {
  return findByAttribute("_parentID", parentId, records, "CIndex_25");
}

ResultMsg D2_SegmentDataDAO::FindBySectionID(int sectionId, std::list<D2_SegmentDataDAO*>& records) {
  return findByAttribute("_sectionID", sectionId, records, "CParentID_25,CIndex_25");
}

ResultMsg D2_SegmentDataDAO::FindBySrcID(int srcId, std::list<D2_SegmentDataDAO*>& records) {
  return findByAttribute("_srcID", srcId, records, "CSectionID_25,CParentID_25,CIndex_25");
}

}  // namespace MarvaneSpace
