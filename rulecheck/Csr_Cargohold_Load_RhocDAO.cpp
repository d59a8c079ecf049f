/*
 * Maps a record of three density values to T_Csr_Cargohold_Load_Rhoc_22 over subDBDAO.
 */
#include "rulecheck/Csr_Cargohold_Load_RhocDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// The spec has a maximum and a minimum for the Alt pair but only a maximum for Homo, and no tank
// ID to link a row to a tank.
template <>
const TableSpec<Csr_Cargohold_Load_RhocDAO> TableOf<Csr_Cargohold_Load_RhocDAO>::spec{
    "Csr_Cargohold_Load_RhocDAO",
    "T_Csr_Cargohold_Load_Rhoc_22",
    {{"CAlt_max_dens_22", &Csr_Cargohold_Load_RhocDAO::Alt_max_dens},
     {"CAlt_min_dens_22", &Csr_Cargohold_Load_RhocDAO::Alt_min_dens},
     {"CHomo_max_dens_22", &Csr_Cargohold_Load_RhocDAO::Homo_max_dens}}};

template class TableRecord<Csr_Cargohold_Load_RhocDAO, subDBDAO>;

Csr_Cargohold_Load_RhocDAO::Csr_Cargohold_Load_RhocDAO() = default;
Csr_Cargohold_Load_RhocDAO::~Csr_Cargohold_Load_RhocDAO() = default;

}  // namespace MarvaneSpace
