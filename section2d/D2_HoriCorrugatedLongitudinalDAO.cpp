#include "section2d/D2_HoriCorrugatedLongitudinalDAO.h"

#include "core/RecordOperations.h"
#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<D2_HoriCorrugatedLongitudinalDAO> TableOf<D2_HoriCorrugatedLongitudinalDAO>::spec{
    "D2_HoriCorrugatedLongitudinalDAO",
    "T_D2_HoriCorrugatedLongitudinal_18",
    {{"CAfterFixType_23", &D2_HoriCorrugatedLongitudinalDAO::afterFixType},
     {"CB_hclb_18", &D2_HoriCorrugatedLongitudinalDAO::b_hclb},
     {"CBottomSegment_32", &D2_HoriCorrugatedLongitudinalDAO::bottomSegment},
     {"CBottomType_32", &D2_HoriCorrugatedLongitudinalDAO::bottomType},
     {"CForeFixType_23", &D2_HoriCorrugatedLongitudinalDAO::foreFixType},
     {"CManufactureType_23", &D2_HoriCorrugatedLongitudinalDAO::manufactureType},
     {"COrient_18", &D2_HoriCorrugatedLongitudinalDAO::orient},
     {"CPanelIDs_18", &D2_HoriCorrugatedLongitudinalDAO::panelIDs},
     {"CParaID_18", &D2_HoriCorrugatedLongitudinalDAO::paraID},
     {"CSectionID_18", &D2_HoriCorrugatedLongitudinalDAO::sectionID},
     {"CTopSegment_32", &D2_HoriCorrugatedLongitudinalDAO::topSegment},
     {"CTopType_32", &D2_HoriCorrugatedLongitudinalDAO::topType}}};

template class TableRecord<D2_HoriCorrugatedLongitudinalDAO, subDBDAO>;

D2_HoriCorrugatedLongitudinalDAO::D2_HoriCorrugatedLongitudinalDAO() = default;
D2_HoriCorrugatedLongitudinalDAO::~D2_HoriCorrugatedLongitudinalDAO() = default;

ResultMsg D2_HoriCorrugatedLongitudinalDAO::FindByParaID(int paraId,
                                                         std::list<D2_HoriCorrugatedLongitudinalDAO*>& records) {
  return findByAttribute("_paraID", paraId, records);
}

ResultMsg D2_HoriCorrugatedLongitudinalDAO::FindBySectionID(int sectionId,
                                                            std::list<D2_HoriCorrugatedLongitudinalDAO*>& records) {
  return findByAttribute("_sectionID", sectionId, records);
}

ResultMsg D2_HoriCorrugatedLongitudinalDAO::getPanelIDs(std::list<int>& ids) { return readIdList(panelIDs, ids); }

ResultMsg D2_HoriCorrugatedLongitudinalDAO::savePanelIDs(std::list<int> ids) {
  return saveIdList(*this, panelIDs, ids);
}

}  // namespace MarvaneSpace
