#pragma once

#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// Rule check of one bulwark stay. Rows live in the work database; the caller
// fills every value, the pass flag included, and the library stores it
// unchanged.
class ZEQ_COMMON_API Csr_Tools_BulwarkstayDAO : public TableRecord<Csr_Tools_BulwarkstayDAO, subDBDAO> {
 public:
  Csr_Tools_BulwarkstayDAO();
  ~Csr_Tools_BulwarkstayDAO() override;

  double Bp = 0.0;
  int Bulwarkplate2sheerstrake = 0;
  std::string Dimension;
  int FlangeconnectDeck = 0;
  double H_blwk = 0.0;
  int Ispassed = 0;
  std::string Paravalue;
  int ProfileID = 0;
  double S_stay = 0.0;
  double Tp = 0.0;
  double Zgr = 0.0;
  double Zgr_req = 0.0;
};

}  // namespace MarvaneSpace
