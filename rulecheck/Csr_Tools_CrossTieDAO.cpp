#include "rulecheck/Csr_Tools_CrossTieDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<Csr_Tools_CrossTieDAO> TableOf<Csr_Tools_CrossTieDAO>::spec{
    "Csr_Tools_CrossTieDAO",
    "T_Csr_Tools_CrossTie_2",
    {{"CB_f_2", &Csr_Tools_CrossTieDAO::B_f},
     {"CB_f2_2", &Csr_Tools_CrossTieDAO::B_f2},
     {"CB_f3_2", &Csr_Tools_CrossTieDAO::B_f3},
     {"CCross_type_5", &Csr_Tools_CrossTieDAO::Cross_type},
     {"CD_wt_2", &Csr_Tools_CrossTieDAO::D_wt},
     {"CFr_mid_tk_5", &Csr_Tools_CrossTieDAO::Fr_mid_tk},
     {"CK_2", &Csr_Tools_CrossTieDAO::K},
     {"CL_pill_5", &Csr_Tools_CrossTieDAO::L_pill},
     {"CMaterialID_27", &Csr_Tools_CrossTieDAO::MaterialID},
     {"CS_2", &Csr_Tools_CrossTieDAO::S},
     {"CSectionID_2", &Csr_Tools_CrossTieDAO::SectionID},
     {"CT_f2_net50_2", &Csr_Tools_CrossTieDAO::T_f2_net50},
     {"CT_f3_net50_2", &Csr_Tools_CrossTieDAO::T_f3_net50},
     {"CT_f_net50_2", &Csr_Tools_CrossTieDAO::T_f_net50},
     {"CT_w_net50_2", &Csr_Tools_CrossTieDAO::T_w_net50},
     {"CTankpos_2", &Csr_Tools_CrossTieDAO::Tankpos},
     {"CTca_flg_2", &Csr_Tools_CrossTieDAO::Tca_flg},
     {"CTca_web_2", &Csr_Tools_CrossTieDAO::Tca_web},
     {"CX_mid_5", &Csr_Tools_CrossTieDAO::X_mid},
     {"CY_ex_point_5", &Csr_Tools_CrossTieDAO::Y_ex_point},
     {"CYield_2", &Csr_Tools_CrossTieDAO::Yield},
     {"CZ_mid_ct_5", &Csr_Tools_CrossTieDAO::Z_mid_ct}}};

template class TableRecord<Csr_Tools_CrossTieDAO, SectionChildDAO>;

Csr_Tools_CrossTieDAO::Csr_Tools_CrossTieDAO() = default;
Csr_Tools_CrossTieDAO::~Csr_Tools_CrossTieDAO() = default;

ResultMsg Csr_Tools_CrossTieDAO::FindBySectionID(int sectionId, std::list<Csr_Tools_CrossTieDAO*>& records) {
  return findByAttribute("_sectionID", sectionId, records);
}

}  // namespace MarvaneSpace
