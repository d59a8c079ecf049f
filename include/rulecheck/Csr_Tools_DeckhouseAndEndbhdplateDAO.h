#pragma once

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// Rule check of one deckhouse or end-bulkhead plate. Rows live in the work
// database; the caller fills every value, the pass flag included, and the
// library stores it unchanged.
class ZEQ_COMMON_API Csr_Tools_DeckhouseAndEndbhdplateDAO : public TableRecord<Csr_Tools_DeckhouseAndEndbhdplateDAO, subDBDAO> {
 public:
  Csr_Tools_DeckhouseAndEndbhdplateDAO();
  ~Csr_Tools_DeckhouseAndEndbhdplateDAO() override;

  double B1 = 0.0;
  double B1ship = 0.0;
  int Bhdloca = 0;
  int Bhdtype = 0;
  int Exposedcasing = 0;
  int Ispassed = 0;
  double K = 0.0;
  int MaterialID = 0;
  double Pa = 0.0;
  double Reh = 0.0;
  double S = 0.0;
  double T = 0.0;
  double T_req = 0.0;
  double X = 0.0;
  double Z = 0.0;
};

}  // namespace MarvaneSpace
