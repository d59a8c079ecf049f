#include "rulecheck/Csr_Tools_VertiWebFrameDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<Csr_Tools_VertiWebFrameDAO> TableOf<Csr_Tools_VertiWebFrameDAO>::spec{
    "Csr_Tools_VertiWebFrameDAO",
    "T_Csr_Tools_VertiWebFrame_2",
    {{"CBf_2", &Csr_Tools_VertiWebFrameDAO::Bf},
     {"CBf2_2", &Csr_Tools_VertiWebFrameDAO::Bf2},
     {"CBf3_2", &Csr_Tools_VertiWebFrameDAO::Bf3},
     {"CFr_mid_tk_2", &Csr_Tools_VertiWebFrameDAO::Fr_mid_tk},
     {"CHl_2", &Csr_Tools_VertiWebFrameDAO::Hl},
     {"CHu_2", &Csr_Tools_VertiWebFrameDAO::Hu},
     {"CHw_2", &Csr_Tools_VertiWebFrameDAO::Hw},
     {"CHw2_2", &Csr_Tools_VertiWebFrameDAO::Hw2},
     {"CHw3_2", &Csr_Tools_VertiWebFrameDAO::Hw3},
     {"CHw_eff_low_2", &Csr_Tools_VertiWebFrameDAO::Hw_eff_low},
     {"CHw_eff_up_2", &Csr_Tools_VertiWebFrameDAO::Hw_eff_up},
     {"CK1_2", &Csr_Tools_VertiWebFrameDAO::K1},
     {"CK2_2", &Csr_Tools_VertiWebFrameDAO::K2},
     {"CL_bdg_vw_2", &Csr_Tools_VertiWebFrameDAO::L_bdg_vw},
     {"CL_bdg_vw_ct_2", &Csr_Tools_VertiWebFrameDAO::L_bdg_vw_ct},
     {"CL_vw_2", &Csr_Tools_VertiWebFrameDAO::L_vw},
     {"CL_vw_ct_2", &Csr_Tools_VertiWebFrameDAO::L_vw_ct},
     {"CMaterialID_Low_27", &Csr_Tools_VertiWebFrameDAO::MaterialID_Low},
     {"CMaterialID_Up_27", &Csr_Tools_VertiWebFrameDAO::MaterialID_Up},
     {"CPhiw1_2", &Csr_Tools_VertiWebFrameDAO::Phiw1},
     {"CPhiw2_2", &Csr_Tools_VertiWebFrameDAO::Phiw2},
     {"CPhiw3_2", &Csr_Tools_VertiWebFrameDAO::Phiw3},
     {"CS_2", &Csr_Tools_VertiWebFrameDAO::S},
     {"CSectionID_2", &Csr_Tools_VertiWebFrameDAO::SectionID},
     {"CT_att_ca1_2", &Csr_Tools_VertiWebFrameDAO::T_att_ca1},
     {"CT_att_ca2_2", &Csr_Tools_VertiWebFrameDAO::T_att_ca2},
     {"CT_ca_1_2", &Csr_Tools_VertiWebFrameDAO::T_ca_1},
     {"CT_ca_2_2", &Csr_Tools_VertiWebFrameDAO::T_ca_2},
     {"CT_cal_3_2", &Csr_Tools_VertiWebFrameDAO::T_cal_3},
     {"CTattachca3_2", &Csr_Tools_VertiWebFrameDAO::Tattachca3},
     {"CTca1_2", &Csr_Tools_VertiWebFrameDAO::Tca1},
     {"CTca1f_2", &Csr_Tools_VertiWebFrameDAO::Tca1f},
     {"CTca2_2", &Csr_Tools_VertiWebFrameDAO::Tca2},
     {"CTca2f_2", &Csr_Tools_VertiWebFrameDAO::Tca2f},
     {"CTca3_2", &Csr_Tools_VertiWebFrameDAO::Tca3},
     {"CTcaf3_2", &Csr_Tools_VertiWebFrameDAO::Tcaf3},
     {"CTf_2", &Csr_Tools_VertiWebFrameDAO::Tf},
     {"CTf2_2", &Csr_Tools_VertiWebFrameDAO::Tf2},
     {"CTf3_2", &Csr_Tools_VertiWebFrameDAO::Tf3},
     {"CTw_2", &Csr_Tools_VertiWebFrameDAO::Tw},
     {"CTw2_2", &Csr_Tools_VertiWebFrameDAO::Tw2},
     {"CTw3_2", &Csr_Tools_VertiWebFrameDAO::Tw3},
     {"CX_mid_2", &Csr_Tools_VertiWebFrameDAO::X_mid},
     {"CYield_l_2", &Csr_Tools_VertiWebFrameDAO::Yield_l},
     {"CYield_u_2", &Csr_Tools_VertiWebFrameDAO::Yield_u},
     {"CZ_mid_vw_2", &Csr_Tools_VertiWebFrameDAO::Z_mid_vw},
     {"CZ_mid_vw_bdg_2", &Csr_Tools_VertiWebFrameDAO::Z_mid_vw_bdg}}};

template class TableRecord<Csr_Tools_VertiWebFrameDAO, SectionChildDAO>;

Csr_Tools_VertiWebFrameDAO::Csr_Tools_VertiWebFrameDAO() = default;
Csr_Tools_VertiWebFrameDAO::~Csr_Tools_VertiWebFrameDAO() = default;

ResultMsg Csr_Tools_VertiWebFrameDAO::FindBySectionID(
    int sectionId, std::list<Csr_Tools_VertiWebFrameDAO*>& records) {
  return findByAttribute("_sectionID", sectionId, records);
}

}  // namespace MarvaneSpace
