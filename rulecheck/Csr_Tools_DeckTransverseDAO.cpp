#include "rulecheck/Csr_Tools_DeckTransverseDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<Csr_Tools_DeckTransverseDAO> TableOf<Csr_Tools_DeckTransverseDAO>::spec{
    "Csr_Tools_DeckTransverseDAO",
    "T_Csr_Tools_DeckTransverse_2",
    {{"CB_tk_2", &Csr_Tools_DeckTransverseDAO::B_tk},
     {"CBf_2", &Csr_Tools_DeckTransverseDAO::Bf},
     {"CFr_mid_tk_2", &Csr_Tools_DeckTransverseDAO::Fr_mid_tk},
     {"CHw_2", &Csr_Tools_DeckTransverseDAO::Hw},
     {"CHw_eff_2", &Csr_Tools_DeckTransverseDAO::Hw_eff},
     {"CK_2", &Csr_Tools_DeckTransverseDAO::K},
     {"CL_bdg_dt_2", &Csr_Tools_DeckTransverseDAO::L_bdg_dt},
     {"CL_shr_dt_2", &Csr_Tools_DeckTransverseDAO::L_shr_dt},
     {"CMaterialID_27", &Csr_Tools_DeckTransverseDAO::MaterialID},
     {"CNeartbhd_2", &Csr_Tools_DeckTransverseDAO::Neartbhd},
     {"CPhiw_2", &Csr_Tools_DeckTransverseDAO::Phiw},
     {"CS_2", &Csr_Tools_DeckTransverseDAO::S},
     {"CSectionID_2", &Csr_Tools_DeckTransverseDAO::SectionID},
     {"CT_ca_1_2", &Csr_Tools_DeckTransverseDAO::T_ca_1},
     {"CT_ca_2_2", &Csr_Tools_DeckTransverseDAO::T_ca_2},
     {"CT_ca_web_2", &Csr_Tools_DeckTransverseDAO::T_ca_web},
     {"CTankpos_2", &Csr_Tools_DeckTransverseDAO::Tankpos},
     {"CTf_2", &Csr_Tools_DeckTransverseDAO::Tf},
     {"CTw_2", &Csr_Tools_DeckTransverseDAO::Tw},
     {"CUpper_2", &Csr_Tools_DeckTransverseDAO::Upper},
     {"CX_mid_2", &Csr_Tools_DeckTransverseDAO::X_mid},
     {"CY_mid_2", &Csr_Tools_DeckTransverseDAO::Y_mid},
     {"CY_toe_1_2", &Csr_Tools_DeckTransverseDAO::Y_toe_1},
     {"CYield_2", &Csr_Tools_DeckTransverseDAO::Yield},
     {"CZ_mid_2", &Csr_Tools_DeckTransverseDAO::Z_mid}}};

template class TableRecord<Csr_Tools_DeckTransverseDAO, SectionChildDAO>;

Csr_Tools_DeckTransverseDAO::Csr_Tools_DeckTransverseDAO() = default;
Csr_Tools_DeckTransverseDAO::~Csr_Tools_DeckTransverseDAO() = default;

ResultMsg Csr_Tools_DeckTransverseDAO::FindBySectionID(
    int sectionId, std::list<Csr_Tools_DeckTransverseDAO*>& records) {
  return findByAttribute("_sectionID", sectionId, records);
}

}  // namespace MarvaneSpace
