#include "section2d/D2_Para_PlaneTransBulkheadDAO.h"

#include "core/RecordOperations.h"
#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<D2_Para_PlaneTransBulkheadDAO> TableOf<D2_Para_PlaneTransBulkheadDAO>::spec{
    "D2_Para_PlaneTransBulkheadDAO",
    "T_D2_Para_PlaneTransBulkhead_65",
    {{"CGeoIDs_65", &D2_Para_PlaneTransBulkheadDAO::geoIDs},
     {"CIndex_65", &D2_Para_PlaneTransBulkheadDAO::index},
     {"CPanelIDs_65", &D2_Para_PlaneTransBulkheadDAO::panelIDs},
     {"CParaID_65", &D2_Para_PlaneTransBulkheadDAO::paraID},
     {"CSectionID_65", &D2_Para_PlaneTransBulkheadDAO::sectionID},
     {"CXs_65", &D2_Para_PlaneTransBulkheadDAO::xs},
     {"CYs_65", &D2_Para_PlaneTransBulkheadDAO::ys}}};

template class TableRecord<D2_Para_PlaneTransBulkheadDAO, subDBDAO>;

D2_Para_PlaneTransBulkheadDAO::D2_Para_PlaneTransBulkheadDAO() = default;
D2_Para_PlaneTransBulkheadDAO::~D2_Para_PlaneTransBulkheadDAO() = default;

ResultMsg D2_Para_PlaneTransBulkheadDAO::FindByParaID(int paraId, std::list<D2_Para_PlaneTransBulkheadDAO*>& records) {
  return findByAttribute("_paraID", paraId, records);
}

ResultMsg D2_Para_PlaneTransBulkheadDAO::FindBySectionID(int sectionId,
                                                         std::list<D2_Para_PlaneTransBulkheadDAO*>& records) {
  return findByAttribute("_sectionID", sectionId, records);
}

ResultMsg D2_Para_PlaneTransBulkheadDAO::getGeoIDs(std::list<int>& ids) { return readIdList(geoIDs, ids); }

ResultMsg D2_Para_PlaneTransBulkheadDAO::saveGeoIDs(std::list<int> ids) { return saveIdList(*this, geoIDs, ids); }

ResultMsg D2_Para_PlaneTransBulkheadDAO::getPanelIDs(std::list<int>& ids) { return readIdList(panelIDs, ids); }

ResultMsg D2_Para_PlaneTransBulkheadDAO::savePanelIDs(std::list<int> ids) { return saveIdList(*this, panelIDs, ids); }

}  // namespace MarvaneSpace
