#include "rulecheck/Csr_Tools_PsmGeneralBcDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<Csr_Tools_PsmGeneralBcDAO> TableOf<Csr_Tools_PsmGeneralBcDAO>::spec{
    "Csr_Tools_PsmGeneralBcDAO",
    "T_Csr_Tools_PsmGeneralBc_2",
    {{"CA_2", &Csr_Tools_PsmGeneralBcDAO::A},
     {"CB_db_2", &Csr_Tools_PsmGeneralBcDAO::B_db},
     {"CBdb_hds_2", &Csr_Tools_PsmGeneralBcDAO::Bdb_hds},
     {"CD0_2", &Csr_Tools_PsmGeneralBcDAO::D0},
     {"CD1_2", &Csr_Tools_PsmGeneralBcDAO::D1},
     {"CD2_2", &Csr_Tools_PsmGeneralBcDAO::D2},
     {"CD_type_2", &Csr_Tools_PsmGeneralBcDAO::D_type},
     {"CK_2", &Csr_Tools_PsmGeneralBcDAO::K},
     {"CL_2", &Csr_Tools_PsmGeneralBcDAO::L},
     {"CLastResult_2", &Csr_Tools_PsmGeneralBcDAO::LastResult},
     {"CLdb_lds_2", &Csr_Tools_PsmGeneralBcDAO::Ldb_lds},
     {"CMaterialID_27", &Csr_Tools_PsmGeneralBcDAO::MaterialID},
     {"CPhai_2", &Csr_Tools_PsmGeneralBcDAO::Phai},
     {"CRef_2", &Csr_Tools_PsmGeneralBcDAO::Ref},
     {"CRefslot_2", &Csr_Tools_PsmGeneralBcDAO::Refslot},
     {"CS_2", &Csr_Tools_PsmGeneralBcDAO::S},
     {"CS1_2", &Csr_Tools_PsmGeneralBcDAO::S1},
     {"CSectionID_2", &Csr_Tools_PsmGeneralBcDAO::SectionID},
     {"CT_build_5", &Csr_Tools_PsmGeneralBcDAO::T_build},
     {"CTca1_2", &Csr_Tools_PsmGeneralBcDAO::Tca1},
     {"CTca2_2", &Csr_Tools_PsmGeneralBcDAO::Tca2},
     {"CTr_2", &Csr_Tools_PsmGeneralBcDAO::Tr},
     {"CVol_5", &Csr_Tools_PsmGeneralBcDAO::Vol},
     {"CXc_2", &Csr_Tools_PsmGeneralBcDAO::Xc},
     {"CY_z_5", &Csr_Tools_PsmGeneralBcDAO::Y_z},
     {"CYield_2", &Csr_Tools_PsmGeneralBcDAO::Yield}}};

template class TableRecord<Csr_Tools_PsmGeneralBcDAO, SectionChildDAO>;

Csr_Tools_PsmGeneralBcDAO::Csr_Tools_PsmGeneralBcDAO() = default;
Csr_Tools_PsmGeneralBcDAO::~Csr_Tools_PsmGeneralBcDAO() = default;

ResultMsg Csr_Tools_PsmGeneralBcDAO::FindBySectionID(
    int sectionId, std::list<Csr_Tools_PsmGeneralBcDAO*>& records) {
  return findByAttribute("_sectionID", sectionId, records);
}

}  // namespace MarvaneSpace
