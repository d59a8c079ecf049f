#pragma once

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// Rule check of one weld size. Rows live in the work database; the caller
// fills every value, the pass flag included, and the library stores it
// unchanged.
class ZEQ_COMMON_API Csr_Tools_WeldsizeDAO : public TableRecord<Csr_Tools_WeldsizeDAO, subDBDAO> {
 public:
  Csr_Tools_WeldsizeDAO();
  ~Csr_Tools_WeldsizeDAO() override;

  int Area = 0;
  int Bevelling = 0;
  double Hw = 0.0;
  int Is_sdb = 0;
  double K = 0.0;
  double L_leg_offer = 0.0;
  double L_weld = 0.0;
  double L_weld_all = 0.0;
  double Lw = 0.0;
  int MaterialID = 0;
  double Reh = 0.0;
  double Reh_weld = 0.0;
  double S = 0.0;
  double S_ctr = 0.0;
  int Space_type = 0;
  int Sturture_type = 0;
  double T_throat_offer = 0.0;
  double Tas_built = 0.0;
  double Tas_built_att = 0.0;
  double Tgr_req = 0.0;
  double Weld = 0.0;
  int Weld_type = 0;
  int With_in_3m = 0;
};

}  // namespace MarvaneSpace
