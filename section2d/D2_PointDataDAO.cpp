#include "section2d/D2_PointDataDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<D2_PointDataDAO> TableOf<D2_PointDataDAO>::spec{
    "D2_PointDataDAO",
    "T_D2_PointData_14",
    {{"CGeomID_14", &D2_PointDataDAO::geomID},
     {"CParentGeomID_14", &D2_PointDataDAO::parentGeomID},
     {"CSecctionID_14", &D2_PointDataDAO::secctionID},
     {"CX_14", &D2_PointDataDAO::x},
     {"CY_14", &D2_PointDataDAO::y},
     {"CZ_14", &D2_PointDataDAO::z},
     {"Cindex_14", &D2_PointDataDAO::index}}};

template class TableRecord<D2_PointDataDAO, subDBDAO>;

D2_PointDataDAO::D2_PointDataDAO() = default;
D2_PointDataDAO::~D2_PointDataDAO() = default;

ResultMsg D2_PointDataDAO::FindAll(std::list<D2_PointDataDAO*>& records) {
  return findAllInOrder("CSecctionID_14,CParentGeomID_14,Cindex_14", records);
}

ResultMsg D2_PointDataDAO::FindByGeomID(int geomId, std::list<D2_PointDataDAO*>& records) {
  return findByAttribute("_geomID", geomId, records);
}

ResultMsg D2_PointDataDAO::FindByParentGeomID(int parentGeomId, std::list<D2_PointDataDAO*>& records) {
  return findByAttribute("_parentGeomID", parentGeomId, records, "Cindex_14");
}

ResultMsg D2_PointDataDAO::FindBySecctionID(int secctionId, std::list<D2_PointDataDAO*>& records) {
  return findByAttribute("_secctionID", secctionId, records, "CParentGeomID_14,Cindex_14");
}

}  // namespace MarvaneSpace
