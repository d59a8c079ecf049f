#include "section2d/D2_LongHoleDAO.h"

#include "core/RecordOperations.h"
#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<D2_LongHoleDAO> TableOf<D2_LongHoleDAO>::spec{
    "D2_LongHoleDAO",
    "T_D2_LongHole_70",
    {{"CAppID_70", &D2_LongHoleDAO::appID},
     {"CEndPos_71", &D2_LongHoleDAO::endPos},
     {"CHoleWidth_70", &D2_LongHoleDAO::holeWidth},
     {"CIsWatertight_70", &D2_LongHoleDAO::isWatertight},
     {"CLongPanelID_70", &D2_LongHoleDAO::longPanelID},
     {"CName_70", NameColumn{}},
     {"CNameNumber_70", &D2_LongHoleDAO::nameNumber},
     {"CStartPos_71", &D2_LongHoleDAO::startPos}}};

template class TableRecord<D2_LongHoleDAO, subDBDAO>;

D2_LongHoleDAO::D2_LongHoleDAO() = default;
D2_LongHoleDAO::~D2_LongHoleDAO() = default;

ResultMsg D2_LongHoleDAO::FindByLongPanelID(int longPanelId, std::list<D2_LongHoleDAO*>& records) {
  return findByAttribute("_longPanelID", longPanelId, records);
}

ResultMsg D2_LongHoleDAO::delAllByLongPanelID(int longPanelId, int commitFlag) {
  return deleteRowsWhere(*this, {{"CLongPanelID_70", longPanelId}}, commitFlag,
                         "D2_LongHoleDAO::delAllByLongPanelID()", kOneKeyConnector);
}

}  // namespace MarvaneSpace
