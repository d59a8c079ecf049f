#include "section2d/D2_CorrugatedAreaInfoDAO.h"

#include "core/RecordOperations.h"
#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<D2_CorrugatedAreaInfoDAO> TableOf<D2_CorrugatedAreaInfoDAO>::spec{
    "D2_CorrugatedAreaInfoDAO",
    "T_D2_CorrugatedAreaInfo_18",
    {{"CGeoIDs_52", &D2_CorrugatedAreaInfoDAO::geoIDs},
     {"CPanelIDs_52", &D2_CorrugatedAreaInfoDAO::panelIDs},
     {"CParaID_18", &D2_CorrugatedAreaInfoDAO::paraID},
     {"CTypeID_42", &D2_CorrugatedAreaInfoDAO::typeID},
     {"CXPosition_42", &D2_CorrugatedAreaInfoDAO::xPosition}}};

template class TableRecord<D2_CorrugatedAreaInfoDAO, subDBDAO>;

D2_CorrugatedAreaInfoDAO::D2_CorrugatedAreaInfoDAO() = default;
D2_CorrugatedAreaInfoDAO::~D2_CorrugatedAreaInfoDAO() = default;

ResultMsg D2_CorrugatedAreaInfoDAO::FindByParaID(int paraId, std::list<D2_CorrugatedAreaInfoDAO*>& records) {
  return findByAttribute("_paraID", paraId, records);
}

ResultMsg D2_CorrugatedAreaInfoDAO::getGeoIDs(std::list<int>& ids) { return readIdList(geoIDs, ids); }

ResultMsg D2_CorrugatedAreaInfoDAO::saveGeoIDs(std::list<int> ids) { return saveIdList(*this, geoIDs, ids); }

ResultMsg D2_CorrugatedAreaInfoDAO::getPanelIDs(std::list<int>& ids) { return readIdList(panelIDs, ids); }

ResultMsg D2_CorrugatedAreaInfoDAO::savePanelIDs(std::list<int> ids) { return saveIdList(*this, panelIDs, ids); }

}  // namespace MarvaneSpace
