#include "rulecheck/Csr_Tools_DeckAndSideDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<Csr_Tools_DeckAndSideDAO> TableOf<Csr_Tools_DeckAndSideDAO>::spec{
    "Csr_Tools_DeckAndSideDAO",
    "T_Csr_Tools_DeckAndSide_3",
    {{"CIspassed_3", &Csr_Tools_DeckAndSideDAO::Ispassed},
     {"CK_3", &Csr_Tools_DeckAndSideDAO::K},
     {"CMaterialID_27", &Csr_Tools_DeckAndSideDAO::MaterialID},
     {"CName_3", NameColumn{}},
     {"CReh_27", &Csr_Tools_DeckAndSideDAO::Reh},
     {"CS_3", &Csr_Tools_DeckAndSideDAO::S},
     {"CSheating_3", &Csr_Tools_DeckAndSideDAO::Sheating},
     {"CStrutype_3", &Csr_Tools_DeckAndSideDAO::Strutype},
     {"CT_offer_3", &Csr_Tools_DeckAndSideDAO::T_offer},
     {"CT_req_3", &Csr_Tools_DeckAndSideDAO::T_req},
     {"CTier_3", &Csr_Tools_DeckAndSideDAO::Tier}}};

template class TableRecord<Csr_Tools_DeckAndSideDAO, subDBDAO>;

Csr_Tools_DeckAndSideDAO::Csr_Tools_DeckAndSideDAO() = default;
Csr_Tools_DeckAndSideDAO::~Csr_Tools_DeckAndSideDAO() = default;

}  // namespace MarvaneSpace
