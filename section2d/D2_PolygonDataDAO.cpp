#include "section2d/D2_PolygonDataDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<D2_PolygonDataDAO> TableOf<D2_PolygonDataDAO>::spec{
    "D2_PolygonDataDAO",
    "T_D2_PolygonData_14",
    {{"CGeomID_14", &D2_PolygonDataDAO::geomID},
     {"CIndex_14", &D2_PolygonDataDAO::index},
     {"CPanelAppID_14", &D2_PolygonDataDAO::panelAppID},
     {"CParentGeomID_14", &D2_PolygonDataDAO::parentGeomID},
     {"CSecctionID_14", &D2_PolygonDataDAO::secctionID}}};

template class TableRecord<D2_PolygonDataDAO, subDBDAO>;

D2_PolygonDataDAO::D2_PolygonDataDAO() = default;
D2_PolygonDataDAO::~D2_PolygonDataDAO() = default;

ResultMsg D2_PolygonDataDAO::FindAll(std::list<D2_PolygonDataDAO*>& records) {
  return findAllInOrder("CSecctionID_14,CParentGeomID_14,CIndex_14", records);
}

ResultMsg D2_PolygonDataDAO::FindByGeomID(int geomId, std::list<D2_PolygonDataDAO*>& records) {
  return findByAttribute("_geomID", geomId, records);
}

ResultMsg D2_PolygonDataDAO::FindByPanelAppID(int panelAppId, std::list<D2_PolygonDataDAO*>& records) {
  return findByAttribute("_panelAppID", panelAppId, records, "CSecctionID_14,CParentGeomID_14,CIndex_14");
}

ResultMsg D2_PolygonDataDAO::FindByParentGeomID(int parentGeomId, std::list<D2_PolygonDataDAO*>& records) {
  return findByAttribute("_parentGeomID", parentGeomId, records, "Cindex_14");
}

ResultMsg D2_PolygonDataDAO::FindBySecctionID(int secctionId, std::list<D2_PolygonDataDAO*>& records) {
  return findByAttribute("_secctionID", secctionId, records, "CParentGeomID_14,CIndex_14");
}

}  // namespace MarvaneSpace
