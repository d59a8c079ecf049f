#pragma once

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// Rule check of one bulwark plate. Rows live in the work database; the caller
// fills every value, the pass flag included, and the library stores it
// unchanged.
class ZEQ_COMMON_API Csr_Tools_BulwarkplateDAO : public TableRecord<Csr_Tools_BulwarkplateDAO, subDBDAO> {
 public:
  Csr_Tools_BulwarkplateDAO();
  ~Csr_Tools_BulwarkplateDAO() override;

  double H_blwk = 0.0;
  int Ispassed = 0;
  double K = 0.0;
  int MaterialID = 0;
  double Reh = 0.0;
  double S = 0.0;
  double T = 0.0;
  double T_req = 0.0;
  int Tier = 0;
};

}  // namespace MarvaneSpace
