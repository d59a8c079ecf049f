#pragma once

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// Cargo-hold load of one tank. Rows live in the work database; the library
// stores the values as given and checks no tank reference.
class ZEQ_COMMON_API Csr_Cargohold_LoadDAO : public TableRecord<Csr_Cargohold_LoadDAO, subDBDAO> {
 public:
  Csr_Cargohold_LoadDAO();
  ~Csr_Cargohold_LoadDAO() override;

  int TankID = 0;
  int Load_scenario_type = 0;
  int Lc_type = 0;
  double Mh = 0.0;
  double Mhd = 0.0;
  double M = 0.0;
  double Rhoc = 0.0;
  double Psi = 0.0;
  double Perm = 0.0;
};

}  // namespace MarvaneSpace
