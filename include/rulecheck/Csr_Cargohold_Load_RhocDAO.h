#pragma once

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// Cargo densities of cargo-hold loading; the table has no tank column. Rows
// live in the work database; the library stores the values as given and
// checks no tank reference.
class ZEQ_COMMON_API Csr_Cargohold_Load_RhocDAO : public TableRecord<Csr_Cargohold_Load_RhocDAO, subDBDAO> {
 public:
  Csr_Cargohold_Load_RhocDAO();
  ~Csr_Cargohold_Load_RhocDAO() override;

  double Alt_max_dens = 0.0;
  double Alt_min_dens = 0.0;
  double Homo_max_dens = 0.0;
};

}  // namespace MarvaneSpace
