#include "rulecheck/Csr_Tools_DeckhouseAndEndbhdstiffenerDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<Csr_Tools_DeckhouseAndEndbhdstiffenerDAO> TableOf<Csr_Tools_DeckhouseAndEndbhdstiffenerDAO>::spec{
    "Csr_Tools_DeckhouseAndEndbhdstiffenerDAO",
    "T_Csr_Tools_DeckhouseAndEndbhdstiffener_3",
    {{"CAngle_3", &Csr_Tools_DeckhouseAndEndbhdstiffenerDAO::Angle},
     {"CB1_3", &Csr_Tools_DeckhouseAndEndbhdstiffenerDAO::B1},
     {"CB1ship_3", &Csr_Tools_DeckhouseAndEndbhdstiffenerDAO::B1ship},
     {"CBhdloca_3", &Csr_Tools_DeckhouseAndEndbhdstiffenerDAO::Bhdloca},
     {"CBhdtype_3", &Csr_Tools_DeckhouseAndEndbhdstiffenerDAO::Bhdtype},
     {"CBp_3", &Csr_Tools_DeckhouseAndEndbhdstiffenerDAO::Bp},
     {"CDimension_3", &Csr_Tools_DeckhouseAndEndbhdstiffenerDAO::Dimension},
     {"CExposedcasing_3", &Csr_Tools_DeckhouseAndEndbhdstiffenerDAO::Exposedcasing},
     {"CIspassed_3", &Csr_Tools_DeckhouseAndEndbhdstiffenerDAO::Ispassed},
     {"CK_3", &Csr_Tools_DeckhouseAndEndbhdstiffenerDAO::K},
     {"CLfull_3", &Csr_Tools_DeckhouseAndEndbhdstiffenerDAO::Lfull},
     {"CMaterialID_27", &Csr_Tools_DeckhouseAndEndbhdstiffenerDAO::MaterialID},
     {"CName_3", NameColumn{}},
     {"CPa_3", &Csr_Tools_DeckhouseAndEndbhdstiffenerDAO::Pa},
     {"CParavalue_3", &Csr_Tools_DeckhouseAndEndbhdstiffenerDAO::Paravalue},
     {"CProfileID_27", &Csr_Tools_DeckhouseAndEndbhdstiffenerDAO::ProfileID},
     {"CReh_27", &Csr_Tools_DeckhouseAndEndbhdstiffenerDAO::Reh},
     {"CS_3", &Csr_Tools_DeckhouseAndEndbhdstiffenerDAO::S},
     {"CTp_3", &Csr_Tools_DeckhouseAndEndbhdstiffenerDAO::Tp},
     {"CX_3", &Csr_Tools_DeckhouseAndEndbhdstiffenerDAO::X},
     {"CZ_3", &Csr_Tools_DeckhouseAndEndbhdstiffenerDAO::Z},
     {"CZgr_3", &Csr_Tools_DeckhouseAndEndbhdstiffenerDAO::Zgr},
     {"CZgr_req_3", &Csr_Tools_DeckhouseAndEndbhdstiffenerDAO::Zgr_req}}};

template class TableRecord<Csr_Tools_DeckhouseAndEndbhdstiffenerDAO, subDBDAO>;

Csr_Tools_DeckhouseAndEndbhdstiffenerDAO::Csr_Tools_DeckhouseAndEndbhdstiffenerDAO() = default;
Csr_Tools_DeckhouseAndEndbhdstiffenerDAO::~Csr_Tools_DeckhouseAndEndbhdstiffenerDAO() = default;

}  // namespace MarvaneSpace
