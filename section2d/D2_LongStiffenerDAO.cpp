#include "section2d/D2_LongStiffenerDAO.h"

#include "core/RecordOperations.h"
#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<D2_LongStiffenerDAO> TableOf<D2_LongStiffenerDAO>::spec{
    "D2_LongStiffenerDAO",
    "T_D2_LongStiffener_27",
    {{"CAngle_27", &D2_LongStiffenerDAO::angle},
     {"CAngle2_38", &D2_LongStiffenerDAO::angle2},
     {"CAngleDefineType_47", &D2_LongStiffenerDAO::angleDefineType},
     {"CAppID_27", &D2_LongStiffenerDAO::appID},
     {"CBackCutout_38", &D2_LongStiffenerDAO::backCutout},
     {"CBackEndID_27", &D2_LongStiffenerDAO::backEndID},
     {"CBendReducFactor_27", &D2_LongStiffenerDAO::bendReducFactor},
     {"CBucklingType_38", &D2_LongStiffenerDAO::bucklingType},
     {"CEndFixedForm_38", &D2_LongStiffenerDAO::endFixedForm},
     {"CForeCutout_38", &D2_LongStiffenerDAO::foreCutout},
     {"CForeEndID_27", &D2_LongStiffenerDAO::foreEndID},
     {"CGapless_38", &D2_LongStiffenerDAO::gapless},
     {"CGroupNumber_42", &D2_LongStiffenerDAO::groupNumber},
     {"CLeftSpace_27", &D2_LongStiffenerDAO::leftSpace},
     {"CLength_27", &D2_LongStiffenerDAO::length},
     {"CMaterailID_27", &D2_LongStiffenerDAO::materailID},
     {"CMultilineID_43", &D2_LongStiffenerDAO::multilineID},
     {"CName_27", NameColumn{}},
     {"CPSMPMAID_62", &D2_LongStiffenerDAO::pSMPMAID},
     {"CPSMPMAType_62", &D2_LongStiffenerDAO::pSMPMAType},
     {"CPanelID_27", &D2_LongStiffenerDAO::panelID},
     {"CPoint1ID_43", &D2_LongStiffenerDAO::point1ID},
     {"CProfileID_27", &D2_LongStiffenerDAO::profileID},
     {"CRightSpace_27", &D2_LongStiffenerDAO::rightSpace},
     {"CShearReducFactor_27", &D2_LongStiffenerDAO::shearReducFactor},
     {"CSide_38", &D2_LongStiffenerDAO::side},
     {"CSingleShell_38", &D2_LongStiffenerDAO::singleShell},
     {"CSpan_27", &D2_LongStiffenerDAO::span},
     {"CStiffnerNameNumber_46", &D2_LongStiffenerDAO::stiffnerNameNumber},
     {"CWebBackEndID_27", &D2_LongStiffenerDAO::webBackEndID},
     {"CWebForeEndID_27", &D2_LongStiffenerDAO::webForeEndID}}};

template class TableRecord<D2_LongStiffenerDAO, subDBDAO>;

D2_LongStiffenerDAO::D2_LongStiffenerDAO() = default;
D2_LongStiffenerDAO::~D2_LongStiffenerDAO() = default;

ResultMsg D2_LongStiffenerDAO::FindByPanelID(int panelId, std::list<D2_LongStiffenerDAO*>& records) {
  return findByAttribute("_panelID", panelId, records);
}

ResultMsg D2_LongStiffenerDAO::FindByPSMPMAID(int psmpmaId, std::list<D2_LongStiffenerDAO*>& records) {
  return findByAttribute("_pSMPMAID", psmpmaId, records);
}

ResultMsg D2_LongStiffenerDAO::FindByPSMPMAType(int psmpmaType, std::list<D2_LongStiffenerDAO*>& records) {
  return findByAttribute("_pSMPMAType", psmpmaType, records);
}

ResultMsg D2_LongStiffenerDAO::delAllByPanelID(int panelId, int commitFlag) {
  return deleteRowsWhere(*this, {{"CPanelID_27", panelId}}, commitFlag,
                         "D2_LongStiffenerDAO::delAllByPanelID()", kOneKeyConnector);
}

}  // namespace MarvaneSpace
