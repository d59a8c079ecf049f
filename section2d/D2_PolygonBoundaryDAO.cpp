#include "section2d/D2_PolygonBoundaryDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<D2_PolygonBoundaryDAO> TableOf<D2_PolygonBoundaryDAO>::spec{
    "D2_PolygonBoundaryDAO",
    "T_D2_PolygonBoundary_14",
    {{"CGeomID_14", &D2_PolygonBoundaryDAO::geomID},
     {"CIndex_14", &D2_PolygonBoundaryDAO::index},
     {"CParentGeomID_14", &D2_PolygonBoundaryDAO::parentGeomID},
     {"CSecctionID_14", &D2_PolygonBoundaryDAO::secctionID},
     {"CType_14", &D2_PolygonBoundaryDAO::type}}};

template class TableRecord<D2_PolygonBoundaryDAO, subDBDAO>;

D2_PolygonBoundaryDAO::D2_PolygonBoundaryDAO() = default;
D2_PolygonBoundaryDAO::~D2_PolygonBoundaryDAO() = default;

ResultMsg D2_PolygonBoundaryDAO::FindAll(std::list<D2_PolygonBoundaryDAO*>& records) {
  return findAllInOrder("CSecctionID_14,CParentGeomID_14,CType_14,CIndex_14", records);
}

ResultMsg D2_PolygonBoundaryDAO::FindByGeomID(int geomId, std::list<D2_PolygonBoundaryDAO*>& records) {
  return findByAttribute("_geomID", geomId, records);
}

ResultMsg D2_PolygonBoundaryDAO::FindByParentGeomID(int parentGeomId, std::list<D2_PolygonBoundaryDAO*>& records) {
  return findByAttribute("_parentGeomID", parentGeomId, records, "CType_14,Cindex_14");
}

ResultMsg D2_PolygonBoundaryDAO::FindBySecctionID(int secctionId, std::list<D2_PolygonBoundaryDAO*>& records) {
  return findByAttribute("_secctionID", secctionId, records, "CParentGeomID_14,CType_14,CIndex_14");
}

}  // namespace MarvaneSpace
