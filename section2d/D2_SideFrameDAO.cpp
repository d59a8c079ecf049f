#include "section2d/D2_SideFrameDAO.h"

#include "core/RecordOperations.h"
#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<D2_SideFrameDAO> TableOf<D2_SideFrameDAO>::spec{
    "D2_SideFrameDAO",
    "T_D2_SideFrame_21",
    {{"CB1_21", &D2_SideFrameDAO::b1},
     {"CB1Type_21", &D2_SideFrameDAO::b1Type},
     {"CB2_21", &D2_SideFrameDAO::b2},
     {"CB2Type_21", &D2_SideFrameDAO::b2Type},
     {"CB3_21", &D2_SideFrameDAO::b3},
     {"CFramePlateID_36", &D2_SideFrameDAO::framePlateID},
     {"CH1_21", &D2_SideFrameDAO::h1},
     {"CH2_21", &D2_SideFrameDAO::h2},
     {"CHl_21", &D2_SideFrameDAO::hl},
     {"CHopperFrameIDs_36", &D2_SideFrameDAO::hopperFrameIDs},
     {"CHopperIDs_36", &D2_SideFrameDAO::hopperIDs},
     {"CHopperselGeomIDs_32", &D2_SideFrameDAO::hopperselGeomIDs},
     {"CHopperselType_32", &D2_SideFrameDAO::hopperselType},
     {"CHu_21", &D2_SideFrameDAO::hu},
     {"CLowerBraketFrameH1_23", &D2_SideFrameDAO::lowerBraketFrameH1},
     {"CLowerBraketFrameH2_23", &D2_SideFrameDAO::lowerBraketFrameH2},
     {"CLowerBraketFrameID1_23", &D2_SideFrameDAO::lowerBraketFrameID1},
     {"CLowerBraketFrameID2_23", &D2_SideFrameDAO::lowerBraketFrameID2},
     {"CLowerBraketMaterialID_21", &D2_SideFrameDAO::lowerBraketMaterialID},
     {"CLowerBraketPlateID_36", &D2_SideFrameDAO::lowerBraketPlateID},
     {"CLowerBraketT_21", &D2_SideFrameDAO::lowerBraketT},
     {"CLowerCrossX_36", &D2_SideFrameDAO::lowerCrossX},
     {"CLowerCrossY_36", &D2_SideFrameDAO::lowerCrossY},
     {"CLowerFrameIDs_36", &D2_SideFrameDAO::lowerFrameIDs},
     {"COutshellGeomIDs_32", &D2_SideFrameDAO::outshellGeomIDs},
     {"COutshellselType_32", &D2_SideFrameDAO::outshellselType},
     {"CPanelIDs_32", &D2_SideFrameDAO::panelIDs},
     {"CParaID_21", &D2_SideFrameDAO::paraID},
     {"CPlate1MaterialID_21", &D2_SideFrameDAO::plate1MaterialID},
     {"CPlate1Offset_21", &D2_SideFrameDAO::plate1Offset},
     {"CPlate1t_21", &D2_SideFrameDAO::plate1t},
     {"CPlate1w_21", &D2_SideFrameDAO::plate1w},
     {"CPlate2MaterialID_21", &D2_SideFrameDAO::plate2MaterialID},
     {"CPlate2Offset_21", &D2_SideFrameDAO::plate2Offset},
     {"CPlate2t_21", &D2_SideFrameDAO::plate2t},
     {"CPlate2w_21", &D2_SideFrameDAO::plate2w},
     {"CPlate3MaterialID_21", &D2_SideFrameDAO::plate3MaterialID},
     {"CPlate3Offset_21", &D2_SideFrameDAO::plate3Offset},
     {"CPlate3t_21", &D2_SideFrameDAO::plate3t},
     {"CPlate3w_21", &D2_SideFrameDAO::plate3w},
     {"CSectionID_21", &D2_SideFrameDAO::sectionID},
     {"CShellID_36", &D2_SideFrameDAO::shellID},
     {"CSlopingFrameIDs_36", &D2_SideFrameDAO::slopingFrameIDs},
     {"CSlopingIDs_36", &D2_SideFrameDAO::slopingIDs},
     {"CSlopingselGeomIDs_32", &D2_SideFrameDAO::slopingselGeomIDs},
     {"CSlopingselType_32", &D2_SideFrameDAO::slopingselType},
     {"CT1_21", &D2_SideFrameDAO::t1},
     {"CT1MaterialID_21", &D2_SideFrameDAO::t1MaterialID},
     {"CT2_21", &D2_SideFrameDAO::t2},
     {"CT2MaterialID_21", &D2_SideFrameDAO::t2MaterialID},
     {"CT3_21", &D2_SideFrameDAO::t3},
     {"CT3MaterialID_21", &D2_SideFrameDAO::t3MaterialID},
     {"CTBAfterCount_21", &D2_SideFrameDAO::tBAfterCount},
     {"CTBPreCount_21", &D2_SideFrameDAO::tBPreCount},
     {"CUpperBraketFrameH1_21", &D2_SideFrameDAO::upperBraketFrameH1},
     {"CUpperBraketFrameH2_23", &D2_SideFrameDAO::upperBraketFrameH2},
     {"CUpperBraketFrameID1_21", &D2_SideFrameDAO::upperBraketFrameID1},
     {"CUpperBraketFrameID2_23", &D2_SideFrameDAO::upperBraketFrameID2},
     {"CUpperBraketMaterialID_21", &D2_SideFrameDAO::upperBraketMaterialID},
     {"CUpperBraketPlateID_36", &D2_SideFrameDAO::upperBraketPlateID},
     {"CUpperBraketT_21", &D2_SideFrameDAO::upperBraketT},
     {"CUpperCrossX_36", &D2_SideFrameDAO::upperCrossX},
     {"CUpperCrossY_36", &D2_SideFrameDAO::upperCrossY},
     {"CUpperFrameIDs_36", &D2_SideFrameDAO::upperFrameIDs}}};

template class TableRecord<D2_SideFrameDAO, subDBDAO>;

D2_SideFrameDAO::D2_SideFrameDAO() = default;
D2_SideFrameDAO::~D2_SideFrameDAO() = default;

ResultMsg D2_SideFrameDAO::FindByParaID(int paraId, std::list<D2_SideFrameDAO*>& records) {
  return findByAttribute("_paraID", paraId, records);
}

ResultMsg D2_SideFrameDAO::FindBySectionID(int sectionId, std::list<D2_SideFrameDAO*>& records) {
  return findByAttribute("_sectionID", sectionId, records);
}

ResultMsg D2_SideFrameDAO::getPanelIDs(std::list<int>& ids) { return readIdList(panelIDs, ids); }

ResultMsg D2_SideFrameDAO::savePanelIDs(std::list<int> ids) { return saveIdList(*this, panelIDs, ids); }

}  // namespace MarvaneSpace
