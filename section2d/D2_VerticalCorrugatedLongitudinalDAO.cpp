#include "section2d/D2_VerticalCorrugatedLongitudinalDAO.h"

#include "core/RecordOperations.h"
#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<D2_VerticalCorrugatedLongitudinalDAO> TableOf<D2_VerticalCorrugatedLongitudinalDAO>::spec{
    "D2_VerticalCorrugatedLongitudinalDAO",
    "T_D2_VerticalCorrugatedLongitudinal_18",
    {{"CA_23", &D2_VerticalCorrugatedLongitudinalDAO::a},
     {"CB_23", &D2_VerticalCorrugatedLongitudinalDAO::b},
     {"CB1_18", &D2_VerticalCorrugatedLongitudinalDAO::b1},
     {"CB2_18", &D2_VerticalCorrugatedLongitudinalDAO::b2},
     {"CB3_18", &D2_VerticalCorrugatedLongitudinalDAO::b3},
     {"CB4_18", &D2_VerticalCorrugatedLongitudinalDAO::b4},
     {"CB_hclb_18", &D2_VerticalCorrugatedLongitudinalDAO::b_hclb},
     {"CBottomSegment_32", &D2_VerticalCorrugatedLongitudinalDAO::bottomSegment},
     {"CBottomType_32", &D2_VerticalCorrugatedLongitudinalDAO::bottomType},
     {"CC_20", &D2_VerticalCorrugatedLongitudinalDAO::c},
     {"CH1_18", &D2_VerticalCorrugatedLongitudinalDAO::h1},
     {"CH2_18", &D2_VerticalCorrugatedLongitudinalDAO::h2},
     {"CH3_18", &D2_VerticalCorrugatedLongitudinalDAO::h3},
     {"CH4_18", &D2_VerticalCorrugatedLongitudinalDAO::h4},
     {"CManufactureType_23", &D2_VerticalCorrugatedLongitudinalDAO::manufactureType},
     {"CPanelIDs_18", &D2_VerticalCorrugatedLongitudinalDAO::panelIDs},
     {"CParaID_18", &D2_VerticalCorrugatedLongitudinalDAO::paraID},
     {"CSectionID_18", &D2_VerticalCorrugatedLongitudinalDAO::sectionID},
     {"CTopSegment_32", &D2_VerticalCorrugatedLongitudinalDAO::topSegment},
     {"CTopType_32", &D2_VerticalCorrugatedLongitudinalDAO::topType},
     {"CType_18", &D2_VerticalCorrugatedLongitudinalDAO::type}}};

template class TableRecord<D2_VerticalCorrugatedLongitudinalDAO, subDBDAO>;

D2_VerticalCorrugatedLongitudinalDAO::D2_VerticalCorrugatedLongitudinalDAO() = default;
D2_VerticalCorrugatedLongitudinalDAO::~D2_VerticalCorrugatedLongitudinalDAO() = default;

ResultMsg D2_VerticalCorrugatedLongitudinalDAO::FindByParaID(
    int paraId, std::list<D2_VerticalCorrugatedLongitudinalDAO*>& records) {
  return findByAttribute("_paraID", paraId, records);
}

ResultMsg D2_VerticalCorrugatedLongitudinalDAO::FindBySectionID(
    int sectionId, std::list<D2_VerticalCorrugatedLongitudinalDAO*>& records) {
  return findByAttribute("_sectionID", sectionId, records);
}

ResultMsg D2_VerticalCorrugatedLongitudinalDAO::getPanelIDs(std::list<int>& ids) { return readIdList(panelIDs, ids); }

ResultMsg D2_VerticalCorrugatedLongitudinalDAO::savePanelIDs(std::list<int> ids) {
  return saveIdList(*this, panelIDs, ids);
}

}  // namespace MarvaneSpace
