#pragma once

#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// Steel-coil loading of one tank. Rows live in the work database; the library
// stores the values as given and checks no tank reference.
class ZEQ_COMMON_API Csr_Cargohold_Load_SteelCoilDAO : public TableRecord<Csr_Cargohold_Load_SteelCoilDAO, subDBDAO> {
 public:
  Csr_Cargohold_Load_SteelCoilDAO();
  ~Csr_Cargohold_Load_SteelCoilDAO() override;

  int Arrangement = 0;
  double Bdun = 0.0;
  double Dsc = 0.0;
  int Is_onekeycoil = 0;
  int Keycoil_position = 0;
  std::string Lc_name;
  double Llp = 0.0;
  double Lst = 0.0;
  int N1 = 0;
  int N3 = 0;
  int TankID = 0;
  double W = 0.0;
  double Z = 0.0;
};

}  // namespace MarvaneSpace
