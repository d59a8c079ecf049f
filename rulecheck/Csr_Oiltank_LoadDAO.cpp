/*
 * Maps an oil tank load record to T_Csr_Oiltank_Load_13 over subDBDAO.
 */
#include "rulecheck/Csr_Oiltank_LoadDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// Use_same_value is stored beside the three Rho values as a column of its own; the mapping does
// nothing to make those values agree with it.
template <>
const TableSpec<Csr_Oiltank_LoadDAO> TableOf<Csr_Oiltank_LoadDAO>::spec{
    "Csr_Oiltank_LoadDAO",
    "T_Csr_Oiltank_Load_13",
    {{"CTankID_13", &Csr_Oiltank_LoadDAO::TankID},
     {"CUse_same_value_13", &Csr_Oiltank_LoadDAO::Use_same_value},
     {"CRho_ls_13", &Csr_Oiltank_LoadDAO::Rho_ls},
     {"CRho_lf_13", &Csr_Oiltank_LoadDAO::Rho_lf},
     {"CRho_part_13", &Csr_Oiltank_LoadDAO::Rho_part}}};

template class TableRecord<Csr_Oiltank_LoadDAO, subDBDAO>;

Csr_Oiltank_LoadDAO::Csr_Oiltank_LoadDAO() = default;
Csr_Oiltank_LoadDAO::~Csr_Oiltank_LoadDAO() = default;

}  // namespace MarvaneSpace
