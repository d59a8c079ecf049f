#include "rulecheck/Csr_Tools_WeldsizeDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<Csr_Tools_WeldsizeDAO> TableOf<Csr_Tools_WeldsizeDAO>::spec{
    "Csr_Tools_WeldsizeDAO",
    "T_Csr_Tools_Weldsize_9",
    {{"CArea_9", &Csr_Tools_WeldsizeDAO::Area},
     {"CBevelling_9", &Csr_Tools_WeldsizeDAO::Bevelling},
     {"CHw_9", &Csr_Tools_WeldsizeDAO::Hw},
     {"CIs_sdb_9", &Csr_Tools_WeldsizeDAO::Is_sdb},
     {"CK_9", &Csr_Tools_WeldsizeDAO::K},
     {"CL_leg_offer_9", &Csr_Tools_WeldsizeDAO::L_leg_offer},
     {"CL_weld_9", &Csr_Tools_WeldsizeDAO::L_weld},
     {"CL_weld_all_9", &Csr_Tools_WeldsizeDAO::L_weld_all},
     {"CLw_9", &Csr_Tools_WeldsizeDAO::Lw},
     {"CMaterialID_27", &Csr_Tools_WeldsizeDAO::MaterialID},
     {"CName_9", NameColumn{}},
     {"CReh_9", &Csr_Tools_WeldsizeDAO::Reh},
     {"CReh_weld_10", &Csr_Tools_WeldsizeDAO::Reh_weld},
     {"CS_9", &Csr_Tools_WeldsizeDAO::S},
     {"CS_ctr_9", &Csr_Tools_WeldsizeDAO::S_ctr},
     {"CSpace_type_9", &Csr_Tools_WeldsizeDAO::Space_type},
     {"CSturture_type_9", &Csr_Tools_WeldsizeDAO::Sturture_type},
     {"CT_throat_offer_9", &Csr_Tools_WeldsizeDAO::T_throat_offer},
     {"CTas_built_9", &Csr_Tools_WeldsizeDAO::Tas_built},
     {"CTas_built_att_9", &Csr_Tools_WeldsizeDAO::Tas_built_att},
     {"CTgr_req_9", &Csr_Tools_WeldsizeDAO::Tgr_req},
     {"CWeld_9", &Csr_Tools_WeldsizeDAO::Weld},
     {"CWeld_type_9", &Csr_Tools_WeldsizeDAO::Weld_type},
     {"CWith_in_3m_9", &Csr_Tools_WeldsizeDAO::With_in_3m}}};

template class TableRecord<Csr_Tools_WeldsizeDAO, subDBDAO>;

Csr_Tools_WeldsizeDAO::Csr_Tools_WeldsizeDAO() = default;
Csr_Tools_WeldsizeDAO::~Csr_Tools_WeldsizeDAO() = default;

}  // namespace MarvaneSpace
