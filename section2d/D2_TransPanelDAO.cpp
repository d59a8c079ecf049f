#include "section2d/D2_TransPanelDAO.h"

#include "core/RecordOperations.h"
#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<D2_TransPanelDAO> TableOf<D2_TransPanelDAO>::spec{
    "D2_TransPanelDAO",
    "T_D2_TransPanel_34",
    {{"CAppID_34", &D2_TransPanelDAO::appID},
     {"CDescription_34", &D2_TransPanelDAO::description},
     {"CGeomID_34", &D2_TransPanelDAO::geomID},
     {"CGeometryIDs_34", &D2_TransPanelDAO::geometryIDs},
     {"CHoleIDs_65", &D2_TransPanelDAO::holeIDs},
     {"CLongPanelInIDs_42", &D2_TransPanelDAO::longPanelInIDs},
     {"CLongPanelOutIDs_42", &D2_TransPanelDAO::longPanelOutIDs},
     {"CLongStiffenerIDs_44", &D2_TransPanelDAO::longStiffenerIDs},
     {"CName_34", NameColumn{}},
     {"CSeamIDs_42", &D2_TransPanelDAO::seamIDs},
     {"CSectionID_34", &D2_TransPanelDAO::sectionID},
     {"CShipStructureID_34", &D2_TransPanelDAO::shipStructureID},
     {"CType_34", &D2_TransPanelDAO::type}}};

template class TableRecord<D2_TransPanelDAO, subDBDAO>;

D2_TransPanelDAO::D2_TransPanelDAO() = default;
D2_TransPanelDAO::~D2_TransPanelDAO() = default;

ResultMsg D2_TransPanelDAO::FindBySectionID(int sectionId, std::list<D2_TransPanelDAO*>& records) {
  return findByAttribute("_sectionID", sectionId, records);
}

ResultMsg D2_TransPanelDAO::FindByType(int type, std::list<D2_TransPanelDAO*>& records) {
  return findByAttribute("_type", type, records);
}

ResultMsg D2_TransPanelDAO::getGeometryIDs(std::list<int>& ids) { return readIdList(geometryIDs, ids); }

ResultMsg D2_TransPanelDAO::saveGeometryIDs(std::list<int> ids) { return saveIdList(*this, geometryIDs, ids); }

ResultMsg D2_TransPanelDAO::getHoleIDs(std::list<int>& ids) { return readIdList(holeIDs, ids); }

ResultMsg D2_TransPanelDAO::saveHoleIDs(std::list<int> ids) { return saveIdList(*this, holeIDs, ids); }

ResultMsg D2_TransPanelDAO::getLongPanelInIDs(std::list<int>& ids) { return readIdList(longPanelInIDs, ids); }

ResultMsg D2_TransPanelDAO::saveLongPanelInIDs(std::list<int> ids) { return saveIdList(*this, longPanelInIDs, ids); }

ResultMsg D2_TransPanelDAO::getLongPanelOutIDs(std::list<int>& ids) { return readIdList(longPanelOutIDs, ids); }

ResultMsg D2_TransPanelDAO::saveLongPanelOutIDs(std::list<int> ids) { return saveIdList(*this, longPanelOutIDs, ids); }

ResultMsg D2_TransPanelDAO::getLongStiffenerIDs(std::list<int>& ids) { return readIdList(longStiffenerIDs, ids); }

ResultMsg D2_TransPanelDAO::saveLongStiffenerIDs(std::list<int> ids) {
  return saveIdList(*this, longStiffenerIDs, ids);
}

ResultMsg D2_TransPanelDAO::getSeamIDs(std::list<int>& ids) { return readIdList(seamIDs, ids); }

ResultMsg D2_TransPanelDAO::saveSeamIDs(std::list<int> ids) { return saveIdList(*this, seamIDs, ids); }

}  // namespace MarvaneSpace
