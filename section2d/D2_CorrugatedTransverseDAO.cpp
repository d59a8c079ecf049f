#include "section2d/D2_CorrugatedTransverseDAO.h"

#include "core/RecordOperations.h"
#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<D2_CorrugatedTransverseDAO> TableOf<D2_CorrugatedTransverseDAO>::spec{
    "D2_CorrugatedTransverseDAO",
    "T_D2_CorrugatedTransverse_18",
    {{"CB1_18", &D2_CorrugatedTransverseDAO::b1},
     {"CB2_18", &D2_CorrugatedTransverseDAO::b2},
     {"CB3_18", &D2_CorrugatedTransverseDAO::b3},
     {"CB4_18", &D2_CorrugatedTransverseDAO::b4},
     {"CC_20", &D2_CorrugatedTransverseDAO::c},
     {"CDx_18", &D2_CorrugatedTransverseDAO::dx},
     {"CDy_18", &D2_CorrugatedTransverseDAO::dy},
     {"CGeoIDs_45", &D2_CorrugatedTransverseDAO::geoIDs},
     {"CH1_18", &D2_CorrugatedTransverseDAO::h1},
     {"CH2_18", &D2_CorrugatedTransverseDAO::h2},
     {"CH3_18", &D2_CorrugatedTransverseDAO::h3},
     {"CH4_18", &D2_CorrugatedTransverseDAO::h4},
     {"CH5_18", &D2_CorrugatedTransverseDAO::h5},
     {"CHg_20", &D2_CorrugatedTransverseDAO::hg},
     {"CManufactureType_23", &D2_CorrugatedTransverseDAO::manufactureType},
     {"CMaterialID_20", &D2_CorrugatedTransverseDAO::materialID},
     {"COrient_18", &D2_CorrugatedTransverseDAO::orient},
     {"CPanelID1_36", &D2_CorrugatedTransverseDAO::panelID1},
     {"CPanelID2_36", &D2_CorrugatedTransverseDAO::panelID2},
     {"CPanelID3_36", &D2_CorrugatedTransverseDAO::panelID3},
     {"CPanelID4_36", &D2_CorrugatedTransverseDAO::panelID4},
     {"CPanelID5_36", &D2_CorrugatedTransverseDAO::panelID5},
     {"CPanelID6_36", &D2_CorrugatedTransverseDAO::panelID6},
     {"CPanelID7_36", &D2_CorrugatedTransverseDAO::panelID7},
     {"CPanelIDs_18", &D2_CorrugatedTransverseDAO::panelIDs},
     {"CPanelInfo_57", &D2_CorrugatedTransverseDAO::panelInfo},
     {"CParaID_18", &D2_CorrugatedTransverseDAO::paraID},
     {"CSealing_20", &D2_CorrugatedTransverseDAO::sealing},
     {"CSealingType_20", &D2_CorrugatedTransverseDAO::sealingType},
     {"CSectionID_18", &D2_CorrugatedTransverseDAO::sectionID},
     {"CSupport_20", &D2_CorrugatedTransverseDAO::support},
     {"CThick_20", &D2_CorrugatedTransverseDAO::thick},
     {"CType_18", &D2_CorrugatedTransverseDAO::type}}};

template class TableRecord<D2_CorrugatedTransverseDAO, subDBDAO>;

D2_CorrugatedTransverseDAO::D2_CorrugatedTransverseDAO() = default;
D2_CorrugatedTransverseDAO::~D2_CorrugatedTransverseDAO() = default;

ResultMsg D2_CorrugatedTransverseDAO::FindByParaID(int paraId, std::list<D2_CorrugatedTransverseDAO*>& records) {
  return findByAttribute("_paraID", paraId, records);
}

ResultMsg D2_CorrugatedTransverseDAO::FindBySectionID(int sectionId, std::list<D2_CorrugatedTransverseDAO*>& records) {
  return findByAttribute("_sectionID", sectionId, records);
}

ResultMsg D2_CorrugatedTransverseDAO::getGeoIDs(std::list<int>& ids) { return readIdList(geoIDs, ids); }

ResultMsg D2_CorrugatedTransverseDAO::saveGeoIDs(std::list<int> ids) { return saveIdList(*this, geoIDs, ids); }

ResultMsg D2_CorrugatedTransverseDAO::getPanelIDs(std::list<int>& ids) { return readIdList(panelIDs, ids); }

ResultMsg D2_CorrugatedTransverseDAO::savePanelIDs(std::list<int> ids) { return saveIdList(*this, panelIDs, ids); }

}  // namespace MarvaneSpace
