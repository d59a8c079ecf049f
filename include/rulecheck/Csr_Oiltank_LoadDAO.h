#pragma once

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// Load densities of one oil tank. Rows live in the work database; the library
// stores the values as given and checks no tank reference.
class ZEQ_COMMON_API Csr_Oiltank_LoadDAO : public TableRecord<Csr_Oiltank_LoadDAO, subDBDAO> {
 public:
  Csr_Oiltank_LoadDAO();
  ~Csr_Oiltank_LoadDAO() override;

  int TankID = 0;
  int Use_same_value = 0;
  double Rho_ls = 0.0;
  double Rho_lf = 0.0;
  double Rho_part = 0.0;
};

}  // namespace MarvaneSpace
