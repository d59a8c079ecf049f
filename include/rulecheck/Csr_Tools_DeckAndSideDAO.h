#pragma once

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// Rule check of one deck or side plate. Rows live in the work database; the
// caller fills every value, the pass flag included, and the library stores it
// unchanged.
class ZEQ_COMMON_API Csr_Tools_DeckAndSideDAO : public TableRecord<Csr_Tools_DeckAndSideDAO, subDBDAO> {
 public:
  Csr_Tools_DeckAndSideDAO();
  ~Csr_Tools_DeckAndSideDAO() override;

  int Ispassed = 0;
  double K = 0.0;
  int MaterialID = 0;
  double Reh = 0.0;
  double S = 0.0;
  int Sheating = 0;
  int Strutype = 0;
  double T_offer = 0.0;
  double T_req = 0.0;
  int Tier = 0;
};

}  // namespace MarvaneSpace
