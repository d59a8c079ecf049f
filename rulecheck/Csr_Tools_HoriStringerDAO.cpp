#include "rulecheck/Csr_Tools_HoriStringerDAO.h"

#include "core/RecordOperations.h"
#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<Csr_Tools_HoriStringerDAO> TableOf<Csr_Tools_HoriStringerDAO>::spec{
    "Csr_Tools_HoriStringerDAO",
    "T_Csr_Tools_HoriStringer_2",
    {{"CBf_2", &Csr_Tools_HoriStringerDAO::Bf},
     {"CFr_mid_2", &Csr_Tools_HoriStringerDAO::Fr_mid},
     {"CHw_2", &Csr_Tools_HoriStringerDAO::Hw},
     {"CHw_effective_2", &Csr_Tools_HoriStringerDAO::Hw_effective},
     {"CK_2", &Csr_Tools_HoriStringerDAO::K},
     {"CL_bdg_hs_2", &Csr_Tools_HoriStringerDAO::L_bdg_hs},
     {"CL_shr_2", &Csr_Tools_HoriStringerDAO::L_shr},
     {"CMaterialID_27", &Csr_Tools_HoriStringerDAO::MaterialID},
     {"CName_2", NameColumn{}},
     {"CReh_2", &Csr_Tools_HoriStringerDAO::Reh},
     {"CS_2", &Csr_Tools_HoriStringerDAO::S},
     {"CT_attach_2", &Csr_Tools_HoriStringerDAO::T_attach},
     {"CT_ca_attach_2", &Csr_Tools_HoriStringerDAO::T_ca_attach},
     {"CT_ca_flg_2", &Csr_Tools_HoriStringerDAO::T_ca_flg},
     {"CT_ca_web_2", &Csr_Tools_HoriStringerDAO::T_ca_web},
     {"CTankpos_2", &Csr_Tools_HoriStringerDAO::Tankpos},
     {"CTf_2", &Csr_Tools_HoriStringerDAO::Tf},
     {"CTransBulkheadID_2", &Csr_Tools_HoriStringerDAO::TransBulkheadID},
     {"CTw_2", &Csr_Tools_HoriStringerDAO::Tw},
     {"CX_mid_2", &Csr_Tools_HoriStringerDAO::X_mid},
     {"CYi_2", &Csr_Tools_HoriStringerDAO::Yi},
     {"CZi_2", &Csr_Tools_HoriStringerDAO::Zi}}};

template class TableRecord<Csr_Tools_HoriStringerDAO, subDBDAO>;

Csr_Tools_HoriStringerDAO::Csr_Tools_HoriStringerDAO() = default;
Csr_Tools_HoriStringerDAO::~Csr_Tools_HoriStringerDAO() = default;

ResultMsg Csr_Tools_HoriStringerDAO::FindByTransBulkheadID(int transBulkheadId,
                                                           std::list<Csr_Tools_HoriStringerDAO*>& records) {
  return findByAttribute("_transBulkheadID", transBulkheadId, records);
}

ResultMsg Csr_Tools_HoriStringerDAO::delAllByTransBulkheadID(int transBulkheadId, int commitFlag) {
  return deleteRowsWhere(*this, {{"CTransBulkheadID_2", transBulkheadId}}, commitFlag, "");
}

}  // namespace MarvaneSpace
