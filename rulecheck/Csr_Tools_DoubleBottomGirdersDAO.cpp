#include "rulecheck/Csr_Tools_DoubleBottomGirdersDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<Csr_Tools_DoubleBottomGirdersDAO> TableOf<Csr_Tools_DoubleBottomGirdersDAO>::spec{
    "Csr_Tools_DoubleBottomGirdersDAO",
    "T_Csr_Tools_DoubleBottomGirders_2",
    {{"CHw_eff_2", &Csr_Tools_DoubleBottomGirdersDAO::Hw_eff},
     {"CK_2", &Csr_Tools_DoubleBottomGirdersDAO::K},
     {"CLeban_2", &Csr_Tools_DoubleBottomGirdersDAO::Leban},
     {"CMaterialID_27", &Csr_Tools_DoubleBottomGirdersDAO::MaterialID},
     {"CName_2", NameColumn{}},
     {"CPhiw_2", &Csr_Tools_DoubleBottomGirdersDAO::Phiw},
     {"CSectionID_2", &Csr_Tools_DoubleBottomGirdersDAO::SectionID},
     {"CT_ca_2", &Csr_Tools_DoubleBottomGirdersDAO::T_ca},
     {"CT_offer_2", &Csr_Tools_DoubleBottomGirdersDAO::T_offer},
     {"CY_2", &Csr_Tools_DoubleBottomGirdersDAO::Y},
     {"CYield_2", &Csr_Tools_DoubleBottomGirdersDAO::Yield}}};

template class TableRecord<Csr_Tools_DoubleBottomGirdersDAO, SectionChildDAO>;

Csr_Tools_DoubleBottomGirdersDAO::Csr_Tools_DoubleBottomGirdersDAO() = default;
Csr_Tools_DoubleBottomGirdersDAO::~Csr_Tools_DoubleBottomGirdersDAO() = default;

ResultMsg Csr_Tools_DoubleBottomGirdersDAO::FindBySectionID(
    int sectionId, std::list<Csr_Tools_DoubleBottomGirdersDAO*>& records) {
  return findByAttribute("_sectionID", sectionId, records);
}

}  // namespace MarvaneSpace
