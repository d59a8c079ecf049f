#pragma once

#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// Shear-correction inputs; the table has no tank column. Rows live in the
// work database; the library stores the values as given and checks no tank
// reference.
class ZEQ_COMMON_API Csr_Ot_Lbhd_Shear_CorrectionDAO : public TableRecord<Csr_Ot_Lbhd_Shear_CorrectionDAO, subDBDAO> {
 public:
  Csr_Ot_Lbhd_Shear_CorrectionDAO();
  ~Csr_Ot_Lbhd_Shear_CorrectionDAO() override;

  std::string Cargotks_no;
  int Is_ctinwbt = 0;
  int Is_a7applied = 0;
  double Tmean = 0.0;
};

}  // namespace MarvaneSpace
