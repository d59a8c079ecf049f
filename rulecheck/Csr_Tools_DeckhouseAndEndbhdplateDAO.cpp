#include "rulecheck/Csr_Tools_DeckhouseAndEndbhdplateDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<Csr_Tools_DeckhouseAndEndbhdplateDAO> TableOf<Csr_Tools_DeckhouseAndEndbhdplateDAO>::spec{
    "Csr_Tools_DeckhouseAndEndbhdplateDAO",
    "T_Csr_Tools_DeckhouseAndEndbhdplate_3",
    {{"CB1_3", &Csr_Tools_DeckhouseAndEndbhdplateDAO::B1},
     {"CB1ship_3", &Csr_Tools_DeckhouseAndEndbhdplateDAO::B1ship},
     {"CBhdloca_3", &Csr_Tools_DeckhouseAndEndbhdplateDAO::Bhdloca},
     {"CBhdtype_3", &Csr_Tools_DeckhouseAndEndbhdplateDAO::Bhdtype},
     {"CExposedcasing_3", &Csr_Tools_DeckhouseAndEndbhdplateDAO::Exposedcasing},
     {"CIspassed_3", &Csr_Tools_DeckhouseAndEndbhdplateDAO::Ispassed},
     {"CK_3", &Csr_Tools_DeckhouseAndEndbhdplateDAO::K},
     {"CMaterialID_27", &Csr_Tools_DeckhouseAndEndbhdplateDAO::MaterialID},
     {"CName_3", NameColumn{}},
     {"CPa_3", &Csr_Tools_DeckhouseAndEndbhdplateDAO::Pa},
     {"CReh_27", &Csr_Tools_DeckhouseAndEndbhdplateDAO::Reh},
     {"CS_3", &Csr_Tools_DeckhouseAndEndbhdplateDAO::S},
     {"CT_3", &Csr_Tools_DeckhouseAndEndbhdplateDAO::T},
     {"CT_req_3", &Csr_Tools_DeckhouseAndEndbhdplateDAO::T_req},
     {"CX_3", &Csr_Tools_DeckhouseAndEndbhdplateDAO::X},
     {"CZ_3", &Csr_Tools_DeckhouseAndEndbhdplateDAO::Z}}};

template class TableRecord<Csr_Tools_DeckhouseAndEndbhdplateDAO, subDBDAO>;

Csr_Tools_DeckhouseAndEndbhdplateDAO::Csr_Tools_DeckhouseAndEndbhdplateDAO() = default;
Csr_Tools_DeckhouseAndEndbhdplateDAO::~Csr_Tools_DeckhouseAndEndbhdplateDAO() = default;

}  // namespace MarvaneSpace
