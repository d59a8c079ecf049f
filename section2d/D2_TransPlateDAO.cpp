#include "section2d/D2_TransPlateDAO.h"

#include "core/RecordOperations.h"
#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<D2_TransPlateDAO> TableOf<D2_TransPlateDAO>::spec{
    "D2_TransPlateDAO",
    "T_D2_TransPlate_43",
    {{"CAppID_43", &D2_TransPlateDAO::appID},
     {"CBendReduceFactor_43", &D2_TransPlateDAO::bendReduceFactor},
     {"CMaterailID_43", &D2_TransPlateDAO::materailID},
     {"CName_43", NameColumn{}},
     {"CPanelID_43", &D2_TransPlateDAO::panelID},
     {"CShearReduceFactor_43", &D2_TransPlateDAO::shearReduceFactor},
     {"CThickness_43", &D2_TransPlateDAO::thickness},
     {"GeomID_43", &D2_TransPlateDAO::geomID},
     {"RuleID_43", &D2_TransPlateDAO::ruleID}}};

template class TableRecord<D2_TransPlateDAO, subDBDAO>;

D2_TransPlateDAO::D2_TransPlateDAO() = default;
D2_TransPlateDAO::~D2_TransPlateDAO() = default;

ResultMsg D2_TransPlateDAO::FindByPanelID(int panelId, std::list<D2_TransPlateDAO*>& records) {
  return findByAttribute("_panelID", panelId, records);
}

ResultMsg D2_TransPlateDAO::delAllByPanelID(int panelId, int commitFlag) {
  return deleteRowsWhere(*this, {{"CPanelID_43", panelId}}, commitFlag,
                         "D2_TransPlateDAO::delAllByPanelID()", kOneKeyConnector);
}

}  // namespace MarvaneSpace
