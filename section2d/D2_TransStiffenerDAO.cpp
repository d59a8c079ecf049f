#include "section2d/D2_TransStiffenerDAO.h"

#include "core/RecordOperations.h"
#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<D2_TransStiffenerDAO> TableOf<D2_TransStiffenerDAO>::spec{
    "D2_TransStiffenerDAO",
    "T_D2_TransStiffener_27",
    {{"CAngle_27", &D2_TransStiffenerDAO::angle},
     {"CAngle1_43", &D2_TransStiffenerDAO::angle1},
     {"CAngle2_43", &D2_TransStiffenerDAO::angle2},
     {"CAppID_27", &D2_TransStiffenerDAO::appID},
     {"CBackEndID_27", &D2_TransStiffenerDAO::backEndID},
     {"CBendReducFactor_27", &D2_TransStiffenerDAO::bendReducFactor},
     {"CBucklingType_68", &D2_TransStiffenerDAO::bucklingType},
     {"CForeEndID_27", &D2_TransStiffenerDAO::foreEndID},
     {"CGeomID_27", &D2_TransStiffenerDAO::geomID},
     {"CGeomIDs_43", &D2_TransStiffenerDAO::geomIDs},
     {"CGroupNumber_43", &D2_TransStiffenerDAO::groupNumber},
     {"CHoleID_27", &D2_TransStiffenerDAO::holeID},
     {"CLeftSpace_43", &D2_TransStiffenerDAO::leftSpace},
     {"CLongPanelID1_46", &D2_TransStiffenerDAO::longPanelID1},
     {"CLongPanelID2_46", &D2_TransStiffenerDAO::longPanelID2},
     {"CLongStifferID1_43", &D2_TransStiffenerDAO::longStifferID1},
     {"CLongStifferID2_43", &D2_TransStiffenerDAO::longStifferID2},
     {"CMaterailID_27", &D2_TransStiffenerDAO::materailID},
     {"CName_27", NameColumn{}},
     {"CPanelID_27", &D2_TransStiffenerDAO::panelID},
     {"CPolygonID_43", &D2_TransStiffenerDAO::polygonID},
     {"CProfileID_27", &D2_TransStiffenerDAO::profileID},
     {"CRightSpace_43", &D2_TransStiffenerDAO::rightSpace},
     {"CShearReducFactor_27", &D2_TransStiffenerDAO::shearReducFactor},
     {"CSide_43", &D2_TransStiffenerDAO::side},
     {"CSingleShell_68", &D2_TransStiffenerDAO::singleShell},
     {"CSpan_48", &D2_TransStiffenerDAO::span},
     {"CStiffenerType_43", &D2_TransStiffenerDAO::stiffenerType},
     {"CStiffnerNameNumber_46", &D2_TransStiffenerDAO::stiffnerNameNumber},
     {"CTransStiffenerStyle_47", &D2_TransStiffenerDAO::transStiffenerStyle},
     {"CTransStifferID1_46", &D2_TransStiffenerDAO::transStifferID1},
     {"CTransStifferID2_46", &D2_TransStiffenerDAO::transStifferID2},
     {"CWebBackEndID_27", &D2_TransStiffenerDAO::webBackEndID},
     {"CWebDirX_68", &D2_TransStiffenerDAO::webDirX},
     {"CWebDirY_68", &D2_TransStiffenerDAO::webDirY},
     {"CWebDirZ_68", &D2_TransStiffenerDAO::webDirZ},
     {"CWebForeEndID_27", &D2_TransStiffenerDAO::webForeEndID}}};

template class TableRecord<D2_TransStiffenerDAO, subDBDAO>;

D2_TransStiffenerDAO::D2_TransStiffenerDAO() = default;
D2_TransStiffenerDAO::~D2_TransStiffenerDAO() = default;

ResultMsg D2_TransStiffenerDAO::FindByPanelID(int panelId, std::list<D2_TransStiffenerDAO*>& records) {
  return findByAttribute("_panelID", panelId, records);
}

ResultMsg D2_TransStiffenerDAO::delAllByPanelID(int panelId, int commitFlag) {
  return deleteRowsWhere(*this, {{"CPanelID_27", panelId}}, commitFlag,
                         "D2_TransStiffenerDAO::delAllByPanelID()", kOneKeyConnector);
}

}  // namespace MarvaneSpace
