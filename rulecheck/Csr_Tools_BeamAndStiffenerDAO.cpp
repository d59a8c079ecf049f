#include "rulecheck/Csr_Tools_BeamAndStiffenerDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<Csr_Tools_BeamAndStiffenerDAO> TableOf<Csr_Tools_BeamAndStiffenerDAO>::spec{
    "Csr_Tools_BeamAndStiffenerDAO",
    "T_Csr_Tools_BeamAndStiffener_3",
    {{"CAngle_3", &Csr_Tools_BeamAndStiffenerDAO::Angle},
     {"CAshr_3", &Csr_Tools_BeamAndStiffenerDAO::Ashr},
     {"CAshr_req_3", &Csr_Tools_BeamAndStiffenerDAO::Ashr_req},
     {"CBp_3", &Csr_Tools_BeamAndStiffenerDAO::Bp},
     {"CDeckloca_3", &Csr_Tools_BeamAndStiffenerDAO::Deckloca},
     {"CDecktype_3", &Csr_Tools_BeamAndStiffenerDAO::Decktype},
     {"CDimension_3", &Csr_Tools_BeamAndStiffenerDAO::Dimension},
     {"CIspassed_3", &Csr_Tools_BeamAndStiffenerDAO::Ispassed},
     {"CK_3", &Csr_Tools_BeamAndStiffenerDAO::K},
     {"CLbdg_3", &Csr_Tools_BeamAndStiffenerDAO::Lbdg},
     {"CLshr_3", &Csr_Tools_BeamAndStiffenerDAO::Lshr},
     {"CMaterialID_27", &Csr_Tools_BeamAndStiffenerDAO::MaterialID},
     {"CMbx_3", &Csr_Tools_BeamAndStiffenerDAO::Mbx},
     {"CName_3", NameColumn{}},
     {"CParavalue_3", &Csr_Tools_BeamAndStiffenerDAO::Paravalue},
     {"CPdesign_3", &Csr_Tools_BeamAndStiffenerDAO::Pdesign},
     {"CPdl_3", &Csr_Tools_BeamAndStiffenerDAO::Pdl},
     {"CPdmax_3", &Csr_Tools_BeamAndStiffenerDAO::Pdmax},
     {"CProfileID_27", &Csr_Tools_BeamAndStiffenerDAO::ProfileID},
     {"CPsi_3", &Csr_Tools_BeamAndStiffenerDAO::Psi},
     {"CReh_27", &Csr_Tools_BeamAndStiffenerDAO::Reh},
     {"CS_3", &Csr_Tools_BeamAndStiffenerDAO::S},
     {"CStrutype_3", &Csr_Tools_BeamAndStiffenerDAO::Strutype},
     {"CSupporttype_3", &Csr_Tools_BeamAndStiffenerDAO::Supporttype},
     {"CTp_3", &Csr_Tools_BeamAndStiffenerDAO::Tp},
     {"CX_3", &Csr_Tools_BeamAndStiffenerDAO::X},
     {"CX_dis_3", &Csr_Tools_BeamAndStiffenerDAO::X_dis},
     {"CY_3", &Csr_Tools_BeamAndStiffenerDAO::Y},
     {"CY_dis_3", &Csr_Tools_BeamAndStiffenerDAO::Y_dis},
     {"CYdeckside_3", &Csr_Tools_BeamAndStiffenerDAO::Ydeckside},
     {"CZ_3", &Csr_Tools_BeamAndStiffenerDAO::Z},
     {"CZdeckside_3", &Csr_Tools_BeamAndStiffenerDAO::Zdeckside},
     {"CZgr_3", &Csr_Tools_BeamAndStiffenerDAO::Zgr},
     {"CZgr_req_3", &Csr_Tools_BeamAndStiffenerDAO::Zgr_req}}};

template class TableRecord<Csr_Tools_BeamAndStiffenerDAO, subDBDAO>;

Csr_Tools_BeamAndStiffenerDAO::Csr_Tools_BeamAndStiffenerDAO() = default;
Csr_Tools_BeamAndStiffenerDAO::~Csr_Tools_BeamAndStiffenerDAO() = default;

}  // namespace MarvaneSpace
