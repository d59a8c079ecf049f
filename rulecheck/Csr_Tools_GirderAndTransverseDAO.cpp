#include "rulecheck/Csr_Tools_GirderAndTransverseDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<Csr_Tools_GirderAndTransverseDAO> TableOf<Csr_Tools_GirderAndTransverseDAO>::spec{
    "Csr_Tools_GirderAndTransverseDAO",
    "T_Csr_Tools_GirderAndTransverse_3",
    {{"CAngle_3", &Csr_Tools_GirderAndTransverseDAO::Angle},
     {"CAshr_3", &Csr_Tools_GirderAndTransverseDAO::Ashr},
     {"CAshr_req_3", &Csr_Tools_GirderAndTransverseDAO::Ashr_req},
     {"CBp_3", &Csr_Tools_GirderAndTransverseDAO::Bp},
     {"CBx_3", &Csr_Tools_GirderAndTransverseDAO::Bx},
     {"CDeckloca_3", &Csr_Tools_GirderAndTransverseDAO::Deckloca},
     {"CDecktype_3", &Csr_Tools_GirderAndTransverseDAO::Decktype},
     {"CDimension_3", &Csr_Tools_GirderAndTransverseDAO::Dimension},
     {"CIspassed_3", &Csr_Tools_GirderAndTransverseDAO::Ispassed},
     {"CK_3", &Csr_Tools_GirderAndTransverseDAO::K},
     {"CLbdg_3", &Csr_Tools_GirderAndTransverseDAO::Lbdg},
     {"CLshr_3", &Csr_Tools_GirderAndTransverseDAO::Lshr},
     {"CMaterialID_27", &Csr_Tools_GirderAndTransverseDAO::MaterialID},
     {"CName_3", NameColumn{}},
     {"CParavalue_3", &Csr_Tools_GirderAndTransverseDAO::Paravalue},
     {"CPdesign_3", &Csr_Tools_GirderAndTransverseDAO::Pdesign},
     {"CPdl_3", &Csr_Tools_GirderAndTransverseDAO::Pdl},
     {"CPdmax_3", &Csr_Tools_GirderAndTransverseDAO::Pdmax},
     {"CProfileID_27", &Csr_Tools_GirderAndTransverseDAO::ProfileID},
     {"CPsi_3", &Csr_Tools_GirderAndTransverseDAO::Psi},
     {"CReh_27", &Csr_Tools_GirderAndTransverseDAO::Reh},
     {"CS_3", &Csr_Tools_GirderAndTransverseDAO::S},
     {"CStrutype_3", &Csr_Tools_GirderAndTransverseDAO::Strutype},
     {"CSupporttype_3", &Csr_Tools_GirderAndTransverseDAO::Supporttype},
     {"CTp_3", &Csr_Tools_GirderAndTransverseDAO::Tp},
     {"CX_3", &Csr_Tools_GirderAndTransverseDAO::X},
     {"CX_dis_3", &Csr_Tools_GirderAndTransverseDAO::X_dis},
     {"CY_3", &Csr_Tools_GirderAndTransverseDAO::Y},
     {"CY_dis_3", &Csr_Tools_GirderAndTransverseDAO::Y_dis},
     {"CYdeckside_3", &Csr_Tools_GirderAndTransverseDAO::Ydeckside},
     {"CZ_3", &Csr_Tools_GirderAndTransverseDAO::Z},
     {"CZdeckside_3", &Csr_Tools_GirderAndTransverseDAO::Zdeckside},
     {"CZgr_3", &Csr_Tools_GirderAndTransverseDAO::Zgr},
     {"CZgr_req_3", &Csr_Tools_GirderAndTransverseDAO::Zgr_req}}};

template class TableRecord<Csr_Tools_GirderAndTransverseDAO, subDBDAO>;

Csr_Tools_GirderAndTransverseDAO::Csr_Tools_GirderAndTransverseDAO() = default;
Csr_Tools_GirderAndTransverseDAO::~Csr_Tools_GirderAndTransverseDAO() = default;

}  // namespace MarvaneSpace
