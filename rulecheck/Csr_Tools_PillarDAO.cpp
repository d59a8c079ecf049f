#include "rulecheck/Csr_Tools_PillarDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<Csr_Tools_PillarDAO> TableOf<Csr_Tools_PillarDAO>::spec{
    "Csr_Tools_PillarDAO",
    "T_Csr_Tools_Pillar_2",
    {{"CB_a_sup_2", &Csr_Tools_PillarDAO::B_a_sup},
     {"CB_f_2", &Csr_Tools_PillarDAO::B_f},
     {"CB_f2_2", &Csr_Tools_PillarDAO::B_f2},
     {"CB_f3_2", &Csr_Tools_PillarDAO::B_f3},
     {"CBk_2", &Csr_Tools_PillarDAO::Bk},
     {"CBlowstool_structure_2", &Csr_Tools_PillarDAO::Blowstool_structure},
     {"CBy_2", &Csr_Tools_PillarDAO::By},
     {"CBz_2", &Csr_Tools_PillarDAO::Bz},
     {"CCross_type_5", &Csr_Tools_PillarDAO::Cross_type},
     {"CD_wt_2", &Csr_Tools_PillarDAO::D_wt},
     {"CIFix_6", &Csr_Tools_PillarDAO::IFix},
     {"CL_a_sup_2", &Csr_Tools_PillarDAO::L_a_sup},
     {"CL_pill_2", &Csr_Tools_PillarDAO::L_pill},
     {"CMaterialID_27", &Csr_Tools_PillarDAO::MaterialID},
     {"CRuletype_2", &Csr_Tools_PillarDAO::Ruletype},
     {"CS_fixedtype_5", &Csr_Tools_PillarDAO::S_fixedtype},
     {"CSectionID_2", &Csr_Tools_PillarDAO::SectionID},
     {"CT_f2_net50_2", &Csr_Tools_PillarDAO::T_f2_net50},
     {"CT_f3_net50_2", &Csr_Tools_PillarDAO::T_f3_net50},
     {"CT_f_net50_2", &Csr_Tools_PillarDAO::T_f_net50},
     {"CT_w_net50_2", &Csr_Tools_PillarDAO::T_w_net50},
     {"CTank1_2", &Csr_Tools_PillarDAO::Tank1},
     {"CTank1ID_2", &Csr_Tools_PillarDAO::Tank1ID},
     {"CTank2_2", &Csr_Tools_PillarDAO::Tank2},
     {"CTank2ID_2", &Csr_Tools_PillarDAO::Tank2ID},
     {"CTca_flg_2", &Csr_Tools_PillarDAO::Tca_flg},
     {"CTca_web_2", &Csr_Tools_PillarDAO::Tca_web},
     {"CW_pill_upr_2", &Csr_Tools_PillarDAO::W_pill_upr},
     {"CX_offet_2", &Csr_Tools_PillarDAO::X_offet},
     {"CYield_2", &Csr_Tools_PillarDAO::Yield}}};

template class TableRecord<Csr_Tools_PillarDAO, SectionChildDAO>;

Csr_Tools_PillarDAO::Csr_Tools_PillarDAO() = default;
Csr_Tools_PillarDAO::~Csr_Tools_PillarDAO() = default;

ResultMsg Csr_Tools_PillarDAO::FindBySectionID(int sectionId, std::list<Csr_Tools_PillarDAO*>& records) {
  return findByAttribute("_sectionID", sectionId, records);
}

}  // namespace MarvaneSpace
