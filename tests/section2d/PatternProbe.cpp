#include "PatternProbe.h"

#include "core/RecordOperations.h"
#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<PatternProbeDAO> TableOf<PatternProbeDAO>::spec{"PatternProbeDAO",
                                                                 kPatternProbeTable,
                                                                 {{"CIndex_14", &PatternProbeDAO::index},
                                                                  {"CNote_14", &PatternProbeDAO::note},
                                                                  {"CPanelID_27", &PatternProbeDAO::panelID},
                                                                  {"CParentGeomID_14", &PatternProbeDAO::parentGeomID},
                                                                  {"CSecctionID_14", &PatternProbeDAO::secctionID}}};

template class TableRecord<PatternProbeDAO, subDBDAO>;

PatternProbeDAO::PatternProbeDAO() = default;
PatternProbeDAO::~PatternProbeDAO() = default;

ResultMsg PatternProbeDAO::FindAll(std::list<PatternProbeDAO*>& records) {
  return findAllInOrder("CSecctionID_14,CParentGeomID_14,Cindex_14", records);
}

ResultMsg PatternProbeDAO::FindBySecctionID(int secctionID, std::list<PatternProbeDAO*>& records) {
  return findByAttribute("_secctionID", secctionID, records, "CParentGeomID_14,Cindex_14");
}

ResultMsg PatternProbeDAO::delAllByPanelID(int panelID, int commitFlag) {
  return deleteRowsWhere(*this, {{"CPanelID_27", panelID}}, commitFlag, "PatternProbeDAO::delAllByPanelID()",
                         kOneKeyConnector);
}

}  // namespace MarvaneSpace
