#pragma once

#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// Rule check of one deckhouse or end-bulkhead stiffener. Rows live in the
// work database; the caller fills every value, the pass flag included, and
// the library stores it unchanged.
class ZEQ_COMMON_API Csr_Tools_DeckhouseAndEndbhdstiffenerDAO : public TableRecord<Csr_Tools_DeckhouseAndEndbhdstiffenerDAO, subDBDAO> {
 public:
  Csr_Tools_DeckhouseAndEndbhdstiffenerDAO();
  ~Csr_Tools_DeckhouseAndEndbhdstiffenerDAO() override;

  double Angle = 0.0;
  double B1 = 0.0;
  double B1ship = 0.0;
  int Bhdloca = 0;
  int Bhdtype = 0;
  double Bp = 0.0;
  std::string Dimension;
  int Exposedcasing = 0;
  int Ispassed = 0;
  double K = 0.0;
  double Lfull = 0.0;
  int MaterialID = 0;
  double Pa = 0.0;
  std::string Paravalue;
  int ProfileID = 0;
  double Reh = 0.0;
  double S = 0.0;
  double Tp = 0.0;
  double X = 0.0;
  double Z = 0.0;
  double Zgr = 0.0;
  double Zgr_req = 0.0;
};

}  // namespace MarvaneSpace
