/*
 * Maps sloshing records to T_Csr_PsmSloshing_2 and finds or deletes them by owner, using the same
 * scheme as Csr_PsmBuckleDAO. One ID column serves both kinds of owner, and OwnerType holds 0 for
 * a section and 1 for a transverse bulkhead. Lookups go through attribute names and text values,
 * while deletes go through column names and integers, so a renamed owner column has to be followed
 * up in the spec and in both delete methods.
 */
#include "rulecheck/Csr_PsmSloshingDAO.h"

#include "MVNService/StringHelper.h"
#include "core/RecordOperations.h"
#include "core/TableDefinition.h"

namespace MarvaneSpace {

// Most columns end in _2. The exceptions are COwnerType_6, CTrip_k_6, CTrip_yield_6,
// CProfileID_Trip_33, and the material columns and numbered profile columns, which end in _27. The
// numbered groups differ in range: Ph, Plp, Ps and Pz run from 0 to 3, Sh, Slbdg, Ss and Sz from 0
// to 2, and the stiffener profiles, parameter values and dimensions from 1 to 3. A loop or a new
// column has to follow the range of its own group.
template <>
const TableSpec<Csr_PsmSloshingDAO> TableOf<Csr_PsmSloshingDAO>::spec{
    "Csr_PsmSloshingDAO",
    "T_Csr_PsmSloshing_2",
    {{"CFbdg_2", &Csr_PsmSloshingDAO::Fbdg},
     {"CL_trip_2", &Csr_PsmSloshingDAO::L_trip},
     {"CMaterialID_Plate_27", &Csr_PsmSloshingDAO::MaterialID_Plate},
     {"CMaterialID_Stiff_27", &Csr_PsmSloshingDAO::MaterialID_Stiff},
     {"CMaterialid_Trip_27", &Csr_PsmSloshingDAO::Materialid_Trip},
     {"CName_2", NameColumn{}},
     {"COwnerType_6", &Csr_PsmSloshingDAO::OwnerType},
     {"CPh0_2", &Csr_PsmSloshingDAO::Ph0},
     {"CPh1_2", &Csr_PsmSloshingDAO::Ph1},
     {"CPh2_2", &Csr_PsmSloshingDAO::Ph2},
     {"CPh3_2", &Csr_PsmSloshingDAO::Ph3},
     {"CPlate_k_2", &Csr_PsmSloshingDAO::Plate_k},
     {"CPlate_yield_2", &Csr_PsmSloshingDAO::Plate_yield},
     {"CPlp0_2", &Csr_PsmSloshingDAO::Plp0},
     {"CPlp1_2", &Csr_PsmSloshingDAO::Plp1},
     {"CPlp2_2", &Csr_PsmSloshingDAO::Plp2},
     {"CPlp3_2", &Csr_PsmSloshingDAO::Plp3},
     {"CProfileID1_27", &Csr_PsmSloshingDAO::ProfileID1},
     {"CProfileID2_27", &Csr_PsmSloshingDAO::ProfileID2},
     {"CProfileID3_27", &Csr_PsmSloshingDAO::ProfileID3},
     {"CProfileID_Trip_33", &Csr_PsmSloshingDAO::ProfileID_Trip},
     {"CPs0_2", &Csr_PsmSloshingDAO::Ps0},
     {"CPs1_2", &Csr_PsmSloshingDAO::Ps1},
     {"CPs2_2", &Csr_PsmSloshingDAO::Ps2},
     {"CPs3_2", &Csr_PsmSloshingDAO::Ps3},
     {"CPslosh_index_2", &Csr_PsmSloshingDAO::Pslosh_index},
     {"CPsloshmax_2", &Csr_PsmSloshingDAO::Psloshmax},
     {"CPsm_web_height_2", &Csr_PsmSloshingDAO::Psm_web_height},
     {"CPsm_web_thick_2", &Csr_PsmSloshingDAO::Psm_web_thick},
     {"CPz0_2", &Csr_PsmSloshingDAO::Pz0},
     {"CPz1_2", &Csr_PsmSloshingDAO::Pz1},
     {"CPz2_2", &Csr_PsmSloshingDAO::Pz2},
     {"CPz3_2", &Csr_PsmSloshingDAO::Pz3},
     {"CS_trip_2", &Csr_PsmSloshingDAO::S_trip},
     {"CSectionID_2", &Csr_PsmSloshingDAO::SectionID},
     {"CSgrd_2", &Csr_PsmSloshingDAO::Sgrd},
     {"CSh0_2", &Csr_PsmSloshingDAO::Sh0},
     {"CSh1_2", &Csr_PsmSloshingDAO::Sh1},
     {"CSh2_2", &Csr_PsmSloshingDAO::Sh2},
     {"CSlbdg0_2", &Csr_PsmSloshingDAO::Slbdg0},
     {"CSlbdg1_2", &Csr_PsmSloshingDAO::Slbdg1},
     {"CSlbdg2_2", &Csr_PsmSloshingDAO::Slbdg2},
     {"CSs0_2", &Csr_PsmSloshingDAO::Ss0},
     {"CSs1_2", &Csr_PsmSloshingDAO::Ss1},
     {"CSs2_2", &Csr_PsmSloshingDAO::Ss2},
     {"CStf1paravalue_2", &Csr_PsmSloshingDAO::Stf1paravalue},
     {"CStf2paravalue_2", &Csr_PsmSloshingDAO::Stf2paravalue},
     {"CStf3paravalue_2", &Csr_PsmSloshingDAO::Stf3paravalue},
     {"CStfdimension1_2", &Csr_PsmSloshingDAO::Stfdimension1},
     {"CStfdimension2_2", &Csr_PsmSloshingDAO::Stfdimension2},
     {"CStfdimension3_2", &Csr_PsmSloshingDAO::Stfdimension3},
     {"CStiff_k_2", &Csr_PsmSloshingDAO::Stiff_k},
     {"CStiff_yield_2", &Csr_PsmSloshingDAO::Stiff_yield},
     {"CSwf_2", &Csr_PsmSloshingDAO::Swf},
     {"CSz0_2", &Csr_PsmSloshingDAO::Sz0},
     {"CSz1_2", &Csr_PsmSloshingDAO::Sz1},
     {"CSz2_2", &Csr_PsmSloshingDAO::Sz2},
     {"CTankID_2", &Csr_PsmSloshingDAO::TankID},
     {"CTankName_2", &Csr_PsmSloshingDAO::TankName},
     {"CTca_2", &Csr_PsmSloshingDAO::Tca},
     {"CTrip_h_2", &Csr_PsmSloshingDAO::Trip_h},
     {"CTrip_k_6", &Csr_PsmSloshingDAO::Trip_k},
     {"CTrip_yield_6", &Csr_PsmSloshingDAO::Trip_yield},
     {"CTripdimension_2", &Csr_PsmSloshingDAO::Tripdimension},
     {"CTripparavalue_2", &Csr_PsmSloshingDAO::Tripparavalue},
     {"CWeb_stiff_type_2", &Csr_PsmSloshingDAO::Web_stiff_type}}};

// This has to stay below the spec, because a specialization that follows code which already
// instantiated the generic member is ill-formed.
template class TableRecord<Csr_PsmSloshingDAO, SectionChildDAO>;

// The constructor sets nothing itself, so a new record starts with whatever the member
// declarations and the base class give it, OwnerType included.
Csr_PsmSloshingDAO::Csr_PsmSloshingDAO() = default;
Csr_PsmSloshingDAO::~Csr_PsmSloshingDAO() = default;

// Only rows with owner type 0 are asked for, so a bulkhead with the same number does not add its
// records to a section's list.
ResultMsg Csr_PsmSloshingDAO::FindBySectionID(int ownerId, std::list<Csr_PsmSloshingDAO*>& records) {
  // The two lists have to stay in the same order; swapping the values would look for section 0
  // with the ID as owner type.
  return findByAttributes({"_sectionID", "_ownerType"}, {StringHelper::int2String(ownerId), "0"}, records);
}

// The result for a bulkhead comes from the same table and record type as for a section.
ResultMsg Csr_PsmSloshingDAO::FindByTransBulkheadID(int ownerId, std::list<Csr_PsmSloshingDAO*>& records) {
  // For bulkhead 7 the values are "7" and "1".
  return findByAttributes({"_sectionID", "_ownerType"}, {StringHelper::int2String(ownerId), "1"}, records);
}

// The commit flag is handed on unchanged, and the result of the shared delete is returned as it
// is, so the caller has to check it for failure.
ResultMsg Csr_PsmSloshingDAO::delAllBySectionID(int ownerId, int commitFlag) {
  // Section 7 gives CSectionID_2 with 7 and COwnerType_6 with 0, which leaves the rows of bulkhead
  // 7 out of the delete.
  return deleteRowsWhere(*this, {{"CSectionID_2", ownerId}, {"COwnerType_6", 0}}, commitFlag,
                         "Csr_PsmSloshingDAO::delAllBySectionID()");
}

// Removing the records of both kinds of owner for one number takes a call to this method and one
// to delAllBySectionID.
ResultMsg Csr_PsmSloshingDAO::delAllByTransBulkheadID(int ownerId, int commitFlag) {
  // The owner type has to match the "1" in FindByTransBulkheadID, though it is an integer here and
  // text there.
  return deleteRowsWhere(*this, {{"CSectionID_2", ownerId}, {"COwnerType_6", 1}}, commitFlag,
                         "Csr_PsmSloshingDAO::delAllByTransBulkheadID()");
}

}  // namespace MarvaneSpace
