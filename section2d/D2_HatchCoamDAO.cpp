#include "section2d/D2_HatchCoamDAO.h"

#include "core/RecordOperations.h"
#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<D2_HatchCoamDAO> TableOf<D2_HatchCoamDAO>::spec{
    "D2_HatchCoamDAO",
    "T_D2_HatchCoam_42",
    {{"CB_co_42", &D2_HatchCoamDAO::b_co},
     {"CBtop_49", &D2_HatchCoamDAO::btop},
     {"CDeckID_42", &D2_HatchCoamDAO::deckID},
     {"CH_co_42", &D2_HatchCoamDAO::h_co},
     {"CPanelIDs_43", &D2_HatchCoamDAO::panelIDs},
     {"CParaID_42", &D2_HatchCoamDAO::paraID},
     {"CSectionID_42", &D2_HatchCoamDAO::sectionID},
     {"CSelectedGeomIDs_56", &D2_HatchCoamDAO::selectedGeomIDs},
     {"CSelectedType_56", &D2_HatchCoamDAO::selectedType}}};

template class TableRecord<D2_HatchCoamDAO, subDBDAO>;

D2_HatchCoamDAO::D2_HatchCoamDAO() = default;
D2_HatchCoamDAO::~D2_HatchCoamDAO() = default;

ResultMsg D2_HatchCoamDAO::FindByDeckID(int deckId, std::list<D2_HatchCoamDAO*>& records) {
  return findByAttribute("_deckID", deckId, records);
}

ResultMsg D2_HatchCoamDAO::FindByParaID(int paraId, std::list<D2_HatchCoamDAO*>& records) {
  return findByAttribute("_paraID", paraId, records);
}

ResultMsg D2_HatchCoamDAO::FindBySectionID(int sectionId, std::list<D2_HatchCoamDAO*>& records) {
  return findByAttribute("_sectionID", sectionId, records);
}

ResultMsg D2_HatchCoamDAO::getPanelIDs(std::list<int>& ids) { return readIdList(panelIDs, ids); }

ResultMsg D2_HatchCoamDAO::savePanelIDs(std::list<int> ids) { return saveIdList(*this, panelIDs, ids); }

}  // namespace MarvaneSpace
