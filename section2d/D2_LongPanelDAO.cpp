#include "section2d/D2_LongPanelDAO.h"

#include "core/RecordOperations.h"
#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<D2_LongPanelDAO> TableOf<D2_LongPanelDAO>::spec{
    "D2_LongPanelDAO",
    "T_D2_LongPanel_27",
    {{"CAppID_27", &D2_LongPanelDAO::appID},
     {"CDescription_27", &D2_LongPanelDAO::description},
     {"CGeomID_27", &D2_LongPanelDAO::geomID},
     {"CInLongPanelIDs_38", &D2_LongPanelDAO::inLongPanelIDs},
     {"CName_27", NameColumn{}},
     {"COutLongPanelIDs_38", &D2_LongPanelDAO::outLongPanelIDs},
     {"CSectionID_27", &D2_LongPanelDAO::sectionID},
     {"CSegmentsPanelTypes_28", &D2_LongPanelDAO::segmentsPanelTypes},
     {"CShipStructureID_29", &D2_LongPanelDAO::shipStructureID},
     {"CType_27", &D2_LongPanelDAO::type}}};

template class TableRecord<D2_LongPanelDAO, subDBDAO>;

D2_LongPanelDAO::D2_LongPanelDAO() = default;
D2_LongPanelDAO::~D2_LongPanelDAO() = default;

ResultMsg D2_LongPanelDAO::FindBySectionID(int sectionId, std::list<D2_LongPanelDAO*>& records) {
  return findByAttribute("_sectionID", sectionId, records);
}

ResultMsg D2_LongPanelDAO::FindByType(int type, std::list<D2_LongPanelDAO*>& records) {
  return findByAttribute("_type", type, records);
}

ResultMsg D2_LongPanelDAO::getInLongPanelIDs(std::list<int>& ids) { return readIdList(inLongPanelIDs, ids); }

ResultMsg D2_LongPanelDAO::saveInLongPanelIDs(std::list<int> ids) { return saveIdList(*this, inLongPanelIDs, ids); }

ResultMsg D2_LongPanelDAO::getOutLongPanelIDs(std::list<int>& ids) { return readIdList(outLongPanelIDs, ids); }

ResultMsg D2_LongPanelDAO::saveOutLongPanelIDs(std::list<int> ids) { return saveIdList(*this, outLongPanelIDs, ids); }

ResultMsg D2_LongPanelDAO::getSegmentsPanelTypes(std::list<int>& ids) { return readIdList(segmentsPanelTypes, ids); }

ResultMsg D2_LongPanelDAO::saveSegmentsPanelTypes(std::list<int> ids) {
  return saveIdList(*this, segmentsPanelTypes, ids);
}

// Logged as "T_D2_LongPanel_27,D2_LongPanelDAO::deleteAllPanelBySection()":
// the location is glued to the table's inner name.
ResultMsg D2_LongPanelDAO::DeleteAllPanelBySection(int sectionId) {
  D2_LongPanelDAO panel;  // reaches the work database as every record does
  return deleteRowsWhere(panel, {{"CSectionID_27", sectionId}}, 0, ",D2_LongPanelDAO::deleteAllPanelBySection()");
}

}  // namespace MarvaneSpace
