/*
 * Maps a cargo hold load record to T_Csr_Cargohold_Load_13 and compiles its TableRecord code over
 * subDBDAO.
 */
#include "rulecheck/Csr_Cargohold_LoadDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// The members have no leading underscore, unlike those of the reference records. Each column name
// is "C", the member name and "_13": Rhoc becomes CRhoc_13, and M becomes CM_13.
template <>
const TableSpec<Csr_Cargohold_LoadDAO> TableOf<Csr_Cargohold_LoadDAO>::spec{
    "Csr_Cargohold_LoadDAO",
    "T_Csr_Cargohold_Load_13",
    {{"CTankID_13", &Csr_Cargohold_LoadDAO::TankID},
     {"CLoad_scenario_type_13", &Csr_Cargohold_LoadDAO::Load_scenario_type},
     {"CLc_type_13", &Csr_Cargohold_LoadDAO::Lc_type},
     {"CMh_13", &Csr_Cargohold_LoadDAO::Mh},
     {"CMhd_13", &Csr_Cargohold_LoadDAO::Mhd},
     {"CM_13", &Csr_Cargohold_LoadDAO::M},
     {"CRhoc_13", &Csr_Cargohold_LoadDAO::Rhoc},
     {"CPsi_13", &Csr_Cargohold_LoadDAO::Psi},
     {"CPerm_13", &Csr_Cargohold_LoadDAO::Perm}}};

template class TableRecord<Csr_Cargohold_LoadDAO, subDBDAO>;

Csr_Cargohold_LoadDAO::Csr_Cargohold_LoadDAO() = default;
Csr_Cargohold_LoadDAO::~Csr_Cargohold_LoadDAO() = default;

}  // namespace MarvaneSpace
