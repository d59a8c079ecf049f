#include "rulecheck/Csr_Tools_BulwarkplateDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<Csr_Tools_BulwarkplateDAO> TableOf<Csr_Tools_BulwarkplateDAO>::spec{
    "Csr_Tools_BulwarkplateDAO",
    "T_Csr_Tools_Bulwarkplate_3",
    {{"CH_blwk_3", &Csr_Tools_BulwarkplateDAO::H_blwk},
     {"CIspassed_3", &Csr_Tools_BulwarkplateDAO::Ispassed},
     {"CK_3", &Csr_Tools_BulwarkplateDAO::K},
     {"CMaterialID_27", &Csr_Tools_BulwarkplateDAO::MaterialID},
     {"CName_3", NameColumn{}},
     {"CReh_27", &Csr_Tools_BulwarkplateDAO::Reh},
     {"CS_3", &Csr_Tools_BulwarkplateDAO::S},
     {"CT_3", &Csr_Tools_BulwarkplateDAO::T},
     {"CT_req_3", &Csr_Tools_BulwarkplateDAO::T_req},
     {"CTier_3", &Csr_Tools_BulwarkplateDAO::Tier}}};

template class TableRecord<Csr_Tools_BulwarkplateDAO, subDBDAO>;

Csr_Tools_BulwarkplateDAO::Csr_Tools_BulwarkplateDAO() = default;
Csr_Tools_BulwarkplateDAO::~Csr_Tools_BulwarkplateDAO() = default;

}  // namespace MarvaneSpace
