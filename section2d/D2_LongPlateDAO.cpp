#include "section2d/D2_LongPlateDAO.h"

#include "core/RecordOperations.h"
#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<D2_LongPlateDAO> TableOf<D2_LongPlateDAO>::spec{
    "D2_LongPlateDAO",
    "T_D2_LongPlate_27",
    {{"CAppID_27", &D2_LongPlateDAO::appID},
     {"CBendReducFactor_27", &D2_LongPlateDAO::bendReducFactor},
     {"CLengthEnd_27", &D2_LongPlateDAO::lengthEnd},
     {"CLengthStart_27", &D2_LongPlateDAO::lengthStart},
     {"CMaterailID_27", &D2_LongPlateDAO::materailID},
     {"CName_27", NameColumn{}},
     {"CPanelID_27", &D2_LongPlateDAO::panelID},
     {"CRuleID_27", &D2_LongPlateDAO::ruleID},
     {"CShearReducFactor_27", &D2_LongPlateDAO::shearReducFactor},
     {"CThickness_27", &D2_LongPlateDAO::thickness},
     {"CWidth_27", &D2_LongPlateDAO::width}}};

template class TableRecord<D2_LongPlateDAO, subDBDAO>;

D2_LongPlateDAO::D2_LongPlateDAO() = default;
D2_LongPlateDAO::~D2_LongPlateDAO() = default;

ResultMsg D2_LongPlateDAO::FindByPanelID(int panelId, std::list<D2_LongPlateDAO*>& records) {
  return findByAttribute("_panelID", panelId, records);
}

ResultMsg D2_LongPlateDAO::delAllByPanelID(int panelId, int commitFlag) {
  return deleteRowsWhere(*this, {{"CPanelID_27", panelId}}, commitFlag,
                         "D2_LongPlateDAO::delAllByPanelID()", kOneKeyConnector);
}

}  // namespace MarvaneSpace
