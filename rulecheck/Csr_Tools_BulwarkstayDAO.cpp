#include "rulecheck/Csr_Tools_BulwarkstayDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<Csr_Tools_BulwarkstayDAO> TableOf<Csr_Tools_BulwarkstayDAO>::spec{
    "Csr_Tools_BulwarkstayDAO",
    "T_Csr_Tools_Bulwarkstay_3",
    {{"CBp_3", &Csr_Tools_BulwarkstayDAO::Bp},
     {"CBulwarkplate2sheerstrake_3", &Csr_Tools_BulwarkstayDAO::Bulwarkplate2sheerstrake},
     {"CDimension_3", &Csr_Tools_BulwarkstayDAO::Dimension},
     {"CFlangeconnectDeck_3", &Csr_Tools_BulwarkstayDAO::FlangeconnectDeck},
     {"CH_blwk_3", &Csr_Tools_BulwarkstayDAO::H_blwk},
     {"CIspassed_3", &Csr_Tools_BulwarkstayDAO::Ispassed},
     {"CName_3", NameColumn{}},
     {"CParavalue_3", &Csr_Tools_BulwarkstayDAO::Paravalue},
     {"CProfileID_27", &Csr_Tools_BulwarkstayDAO::ProfileID},
     {"CS_stay_3", &Csr_Tools_BulwarkstayDAO::S_stay},
     {"CTp_3", &Csr_Tools_BulwarkstayDAO::Tp},
     {"CZgr_3", &Csr_Tools_BulwarkstayDAO::Zgr},
     {"CZgr_req_3", &Csr_Tools_BulwarkstayDAO::Zgr_req}}};

template class TableRecord<Csr_Tools_BulwarkstayDAO, subDBDAO>;

Csr_Tools_BulwarkstayDAO::Csr_Tools_BulwarkstayDAO() = default;
Csr_Tools_BulwarkstayDAO::~Csr_Tools_BulwarkstayDAO() = default;

}  // namespace MarvaneSpace
