/*
 * Maps buckling records to T_Csr_PsmBuckle_2 and finds or deletes them by owner. Sections and
 * transverse bulkheads share one ID column, SectionID, and OwnerType tells them apart: 0 for a
 * section, 1 for a bulkhead. The finders and deletes have to use the same two values, or rows
 * found for an owner would not be the rows deleted for it.
 */
#include "rulecheck/Csr_PsmBuckleDAO.h"

#include "MVNService/StringHelper.h"
#include "core/RecordOperations.h"
#include "core/TableDefinition.h"

namespace MarvaneSpace {

// Most columns end in _2, but COwnerType_6 and the three ProfileID columns, which end in _27, do
// not. Spelling and case also vary between similar names, as in CFdmension_2 and
// CFdimension_support_2, so each string has to be kept exactly as listed.
template <>
const TableSpec<Csr_PsmBuckleDAO> TableOf<Csr_PsmBuckleDAO>::spec{
    "Csr_PsmBuckleDAO",
    "T_Csr_PsmBuckle_2",
    {{"CFdimension_support_2", &Csr_PsmBuckleDAO::Fdimension_support},
     {"CFdmension_2", &Csr_PsmBuckleDAO::Fdmension},
     {"CIsInhullgirderstress_2", &Csr_PsmBuckleDAO::IsInhullgirderstress},
     {"CIsinhullgirderstresssupport_2", &Csr_PsmBuckleDAO::Isinhullgirderstresssupport},
     {"CL_bdg_2", &Csr_PsmBuckleDAO::L_bdg},
     {"CName_2", NameColumn{}},
     {"COwnerType_6", &Csr_PsmBuckleDAO::OwnerType},
     {"CParavalue_psm_2", &Csr_PsmBuckleDAO::Paravalue_psm},
     {"CParavalue_suppstf_2", &Csr_PsmBuckleDAO::Paravalue_suppstf},
     {"CParavalue_webstf_2", &Csr_PsmBuckleDAO::Paravalue_webstf},
     {"CProfileID_Psm_27", &Csr_PsmBuckleDAO::ProfileID_Psm},
     {"CProfileID_Support_27", &Csr_PsmBuckleDAO::ProfileID_Support},
     {"CProfileID_Webstf_27", &Csr_PsmBuckleDAO::ProfileID_Webstf},
     {"CPsmDimension_2", &Csr_PsmBuckleDAO::PsmDimension},
     {"CPsm_loca_2", &Csr_PsmBuckleDAO::Psm_loca},
     {"CPsm_s_2", &Csr_PsmBuckleDAO::Psm_s},
     {"CPsm_tca_flange_2", &Csr_PsmBuckleDAO::Psm_tca_flange},
     {"CPsm_tca_web_2", &Csr_PsmBuckleDAO::Psm_tca_web},
     {"CPsm_tp_2", &Csr_PsmBuckleDAO::Psm_tp},
     {"CPsm_tp_tca_2", &Csr_PsmBuckleDAO::Psm_tp_tca},
     {"CPsm_yield_2", &Csr_PsmBuckleDAO::Psm_yield},
     {"CPsm_yield_flange_2", &Csr_PsmBuckleDAO::Psm_yield_flange},
     {"CSbkt_2", &Csr_PsmBuckleDAO::Sbkt},
     {"CSectionID_2", &Csr_PsmBuckleDAO::SectionID},
     {"CStf_l_2", &Csr_PsmBuckleDAO::Stf_l},
     {"CStf_l_support_2", &Csr_PsmBuckleDAO::Stf_l_support},
     {"CStf_s_2", &Csr_PsmBuckleDAO::Stf_s},
     {"CStf_s_support_2", &Csr_PsmBuckleDAO::Stf_s_support},
     {"CStf_tca_2", &Csr_PsmBuckleDAO::Stf_tca},
     {"CStf_tca_support_2", &Csr_PsmBuckleDAO::Stf_tca_support},
     {"CStf_yield_2", &Csr_PsmBuckleDAO::Stf_yield},
     {"CStf_yield_att_2", &Csr_PsmBuckleDAO::Stf_yield_att},
     {"CStfmode_2", &Csr_PsmBuckleDAO::Stfmode}}};

// The base is SectionChildDAO here, not the subDBDAO used by the load records.
template class TableRecord<Csr_PsmBuckleDAO, SectionChildDAO>;

Csr_PsmBuckleDAO::Csr_PsmBuckleDAO() = default;
Csr_PsmBuckleDAO::~Csr_PsmBuckleDAO() = default;

ResultMsg Csr_PsmBuckleDAO::FindBySectionID(int ownerId, std::list<Csr_PsmBuckleDAO*>& records) {
  // Names and values are matched by position and passed as text: owner 12 gives "_sectionID" with
  // "12" and "_ownerType" with "0".
  return findByAttributes({"_sectionID", "_ownerType"}, {StringHelper::int2String(ownerId), "0"}, records);
}

ResultMsg Csr_PsmBuckleDAO::FindByTransBulkheadID(int ownerId, std::list<Csr_PsmBuckleDAO*>& records) {
  // The ID still goes under "_sectionID", although it is a bulkhead's; only the "1" marks the
  // difference.
  return findByAttributes({"_sectionID", "_ownerType"}, {StringHelper::int2String(ownerId), "1"}, records);
}

ResultMsg Csr_PsmBuckleDAO::delAllBySectionID(int ownerId, int commitFlag) {
  // Unlike the finder, the delete takes column names and integers. Without the owner type
  // condition, deleting for section 12 would also cover bulkhead 12.
  return deleteRowsWhere(*this, {{"CSectionID_2", ownerId}, {"COwnerType_6", 0}}, commitFlag,
                         "Csr_PsmBuckleDAO::delAllBySectionID()");
}

ResultMsg Csr_PsmBuckleDAO::delAllByTransBulkheadID(int ownerId, int commitFlag) {
  // For bulkhead 12 the conditions are CSectionID_2 with 12 and COwnerType_6 with 1.
  return deleteRowsWhere(*this, {{"CSectionID_2", ownerId}, {"COwnerType_6", 1}}, commitFlag,
                         "Csr_PsmBuckleDAO::delAllByTransBulkheadID()");
}

}  // namespace MarvaneSpace
