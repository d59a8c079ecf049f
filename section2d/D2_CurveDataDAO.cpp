#include "section2d/D2_CurveDataDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<D2_CurveDataDAO> TableOf<D2_CurveDataDAO>::spec{
    "D2_CurveDataDAO",
    "T_D2_CurveData_14",
    {{"CClockwise_50", &D2_CurveDataDAO::clockwise},
     {"CGeomID_14", &D2_CurveDataDAO::geomID},
     {"CIndex_14", &D2_CurveDataDAO::index},
     {"CPanelAppID_14", &D2_CurveDataDAO::panelAppID},
     {"CParentGeomID_14", &D2_CurveDataDAO::parentGeomID},
     {"CSecctionID_14", &D2_CurveDataDAO::secctionID},
     {"CType_14", &D2_CurveDataDAO::type}}};

template class TableRecord<D2_CurveDataDAO, subDBDAO>;

D2_CurveDataDAO::D2_CurveDataDAO() = default;
D2_CurveDataDAO::~D2_CurveDataDAO() = default;

ResultMsg D2_CurveDataDAO::FindAll(std::list<D2_CurveDataDAO*>& records) {
  return findAllInOrder("CSecctionID_14,CParentGeomID_14,CIndex_14", records);
}

ResultMsg D2_CurveDataDAO::FindByGeomID(int geomId, std::list<D2_CurveDataDAO*>& records) {
  return findByAttribute("_geomID", geomId, records);
}

ResultMsg D2_CurveDataDAO::FindByPanelAppID(int panelAppId, std::list<D2_CurveDataDAO*>& records) {
  return findByAttribute("_panelAppID", panelAppId, records, "CSecctionID_14,CParentGeomID_14,Cindex_14");
}

ResultMsg D2_CurveDataDAO::FindByParentGeomID(int parentGeomId, std::list<D2_CurveDataDAO*>& records) {
  return findByAttribute("_parentGeomID", parentGeomId, records, "Cindex_14");
}

ResultMsg D2_CurveDataDAO::FindBySecctionID(int secctionId, std::list<D2_CurveDataDAO*>& records) {
  return findByAttribute("_secctionID", secctionId, records, "CParentGeomID_14,Cindex_14");
}

}  // namespace MarvaneSpace
