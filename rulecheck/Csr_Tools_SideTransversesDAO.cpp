#include "rulecheck/Csr_Tools_SideTransversesDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<Csr_Tools_SideTransversesDAO> TableOf<Csr_Tools_SideTransversesDAO>::spec{
    "Csr_Tools_SideTransversesDAO",
    "T_Csr_Tools_SideTransverses_2",
    {{"CFr_mid_tk_2", &Csr_Tools_SideTransversesDAO::Fr_mid_tk},
     {"CHl_2", &Csr_Tools_SideTransversesDAO::Hl},
     {"CHu_2", &Csr_Tools_SideTransversesDAO::Hu},
     {"CHw_eff_low_2", &Csr_Tools_SideTransversesDAO::Hw_eff_low},
     {"CHw_eff_up_2", &Csr_Tools_SideTransversesDAO::Hw_eff_up},
     {"CK_low_2", &Csr_Tools_SideTransversesDAO::K_low},
     {"CK_up_2", &Csr_Tools_SideTransversesDAO::K_up},
     {"CL_bdg_st_2", &Csr_Tools_SideTransversesDAO::L_bdg_st},
     {"CL_bdg_st_ct_2", &Csr_Tools_SideTransversesDAO::L_bdg_st_ct},
     {"CL_st_2", &Csr_Tools_SideTransversesDAO::L_st},
     {"CL_st_ct_2", &Csr_Tools_SideTransversesDAO::L_st_ct},
     {"CMaterialID_Low_27", &Csr_Tools_SideTransversesDAO::MaterialID_Low},
     {"CMaterialID_Up_27", &Csr_Tools_SideTransversesDAO::MaterialID_Up},
     {"CPhiw_2", &Csr_Tools_SideTransversesDAO::Phiw},
     {"CS_2", &Csr_Tools_SideTransversesDAO::S},
     {"CSectionID_2", &Csr_Tools_SideTransversesDAO::SectionID},
     {"CStr_2", &Csr_Tools_SideTransversesDAO::Str},
     {"CT_web_offer_2", &Csr_Tools_SideTransversesDAO::T_web_offer},
     {"CT_web_offer_low_2", &Csr_Tools_SideTransversesDAO::T_web_offer_low},
     {"CT_web_offer_mid_2", &Csr_Tools_SideTransversesDAO::T_web_offer_mid},
     {"CTca_low_2", &Csr_Tools_SideTransversesDAO::Tca_low},
     {"CTca_mid_2", &Csr_Tools_SideTransversesDAO::Tca_mid},
     {"CTca_up_2", &Csr_Tools_SideTransversesDAO::Tca_up},
     {"CX_mid_tk_2", &Csr_Tools_SideTransversesDAO::X_mid_tk},
     {"CYeild_up_2", &Csr_Tools_SideTransversesDAO::Yeild_up},
     {"CYield_low_2", &Csr_Tools_SideTransversesDAO::Yield_low},
     {"CZ_mid_st_2", &Csr_Tools_SideTransversesDAO::Z_mid_st},
     {"CZ_mid_st_bdg_2", &Csr_Tools_SideTransversesDAO::Z_mid_st_bdg}}};

template class TableRecord<Csr_Tools_SideTransversesDAO, SectionChildDAO>;

Csr_Tools_SideTransversesDAO::Csr_Tools_SideTransversesDAO() = default;
Csr_Tools_SideTransversesDAO::~Csr_Tools_SideTransversesDAO() = default;

ResultMsg Csr_Tools_SideTransversesDAO::FindBySectionID(
    int sectionId, std::list<Csr_Tools_SideTransversesDAO*>& records) {
  return findByAttribute("_sectionID", sectionId, records);
}

}  // namespace MarvaneSpace
