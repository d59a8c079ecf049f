/*
 * Maps a shear correction record to T_Csr_Ot_Lbhd_Shear_Correction_13 and compiles its TableRecord
 * code over subDBDAO.
 */
#include "rulecheck/Csr_Ot_Lbhd_Shear_CorrectionDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// Rows are described by Cargotks_no, not by the TankID that the load tables use, so the two are
// not interchangeable as keys without checking what each holds.
template <>
const TableSpec<Csr_Ot_Lbhd_Shear_CorrectionDAO> TableOf<Csr_Ot_Lbhd_Shear_CorrectionDAO>::spec{
    "Csr_Ot_Lbhd_Shear_CorrectionDAO",
    "T_Csr_Ot_Lbhd_Shear_Correction_13",
    {{"CCargotks_no_13", &Csr_Ot_Lbhd_Shear_CorrectionDAO::Cargotks_no},
     {"CIs_ctinwbt_13", &Csr_Ot_Lbhd_Shear_CorrectionDAO::Is_ctinwbt},
     {"CIs_a7applied_13", &Csr_Ot_Lbhd_Shear_CorrectionDAO::Is_a7applied},
     {"CTmean_13", &Csr_Ot_Lbhd_Shear_CorrectionDAO::Tmean}}};

template class TableRecord<Csr_Ot_Lbhd_Shear_CorrectionDAO, subDBDAO>;

Csr_Ot_Lbhd_Shear_CorrectionDAO::Csr_Ot_Lbhd_Shear_CorrectionDAO() = default;
Csr_Ot_Lbhd_Shear_CorrectionDAO::~Csr_Ot_Lbhd_Shear_CorrectionDAO() = default;

}  // namespace MarvaneSpace
