#include "section2d/D2_TransHoleDAO.h"

#include "core/RecordOperations.h"
#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<D2_TransHoleDAO> TableOf<D2_TransHoleDAO>::spec{
    "D2_TransHoleDAO",
    "T_D2_TransHole_65",
    {{"CAppID_65", &D2_TransHoleDAO::appID},
     {"CHeight_65", &D2_TransHoleDAO::height},
     {"CHoleType_65", &D2_TransHoleDAO::holeType},
     {"CIsTemplate_65", &D2_TransHoleDAO::isTemplate},
     {"CLocationType_65", &D2_TransHoleDAO::locationType},
     {"CLocationX_65", &D2_TransHoleDAO::locationX},
     {"CLocationY_65", &D2_TransHoleDAO::locationY},
     {"CLongPanelIDs_65", &D2_TransHoleDAO::longPanelIDs},
     {"CName_67", NameColumn{}},
     {"CNameNumber_67", &D2_TransHoleDAO::nameNumber},
     {"CPolygonID_65", &D2_TransHoleDAO::polygonID},
     {"CRadius1_65", &D2_TransHoleDAO::radius1},
     {"CRadius2_65", &D2_TransHoleDAO::radius2},
     {"CRotateAngle_65", &D2_TransHoleDAO::rotateAngle},
     {"CTransPanelID_65", &D2_TransHoleDAO::transPanelID},
     {"CWidth_65", &D2_TransHoleDAO::width},
     {"CXO_65", &D2_TransHoleDAO::xO},
     {"CXOffset_65", &D2_TransHoleDAO::xOffset},
     {"CYO_65", &D2_TransHoleDAO::yO},
     {"CYOffset_65", &D2_TransHoleDAO::yOffset}},
    "new DAO"};

template class TableRecord<D2_TransHoleDAO, subDBDAO>;

D2_TransHoleDAO::D2_TransHoleDAO() = default;
D2_TransHoleDAO::~D2_TransHoleDAO() = default;

ResultMsg D2_TransHoleDAO::FindByAppID(int appId, std::list<D2_TransHoleDAO*>& records) {
  return findByAttribute("_appID", appId, records);
}

ResultMsg D2_TransHoleDAO::FindByPolygonID(int polygonId, std::list<D2_TransHoleDAO*>& records) {
  return findByAttribute("_polygonID", polygonId, records);
}

ResultMsg D2_TransHoleDAO::FindByTransPanelID(int transPanelId, std::list<D2_TransHoleDAO*>& records) {
  return findByAttribute("_transPanelID", transPanelId, records);
}

ResultMsg D2_TransHoleDAO::getlongPanelIDs(std::list<int>& ids) { return readIdList(longPanelIDs, ids); }

ResultMsg D2_TransHoleDAO::savelongPanelIDs(std::list<int> ids) { return saveIdList(*this, longPanelIDs, ids); }

ResultMsg D2_TransHoleDAO::delAllByTransPanelID(int transPanelId, int commitFlag) {
  return deleteRowsWhere(*this, {{"CTransPanelID_65", transPanelId}}, commitFlag,
                         "D2_TransHoleDAO::delAllByTransPanelID()", kOneKeyConnector);
}

}  // namespace MarvaneSpace
