#pragma once

#include <list>

#include "core/SectionChildDAO.h"
#include "core/TableRecord.h"

namespace MarvaneSpace {

// Rule-tool inputs and results for the vertical web frames of a 2D section,
// kept in the work database; SectionID holds the owning section's id.
class ZEQ_COMMON_API Csr_Tools_VertiWebFrameDAO
    : public TableRecord<Csr_Tools_VertiWebFrameDAO, SectionChildDAO> {
 public:
  Csr_Tools_VertiWebFrameDAO();
  ~Csr_Tools_VertiWebFrameDAO() override;

  // Appends the records whose "CSectionID_2" equals `sectionId` to `records`.
  static ResultMsg FindBySectionID(int sectionId, std::list<Csr_Tools_VertiWebFrameDAO*>& records);

  double Bf = 0.0;
  double Bf2 = 0.0;
  double Bf3 = 0.0;
  double Fr_mid_tk = 0.0;
  double Hl = 0.0;
  double Hu = 0.0;
  double Hw = 0.0;
  double Hw2 = 0.0;
  double Hw3 = 0.0;
  double Hw_eff_low = 0.0;
  double Hw_eff_up = 0.0;
  double K1 = 0.0;
  double K2 = 0.0;
  double L_bdg_vw = 0.0;
  double L_bdg_vw_ct = 0.0;
  double L_vw = 0.0;
  double L_vw_ct = 0.0;
  int MaterialID_Low = 0;
  int MaterialID_Up = 0;
  double Phiw1 = 0.0;
  double Phiw2 = 0.0;
  double Phiw3 = 0.0;
  double S = 0.0;
  int SectionID = 0;
  double T_att_ca1 = 0.0;
  double T_att_ca2 = 0.0;
  double T_ca_1 = 0.0;
  double T_ca_2 = 0.0;
  double T_cal_3 = 0.0;
  double Tattachca3 = 0.0;
  double Tca1 = 0.0;
  double Tca1f = 0.0;
  double Tca2 = 0.0;
  double Tca2f = 0.0;
  double Tca3 = 0.0;
  double Tcaf3 = 0.0;
  double Tf = 0.0;
  double Tf2 = 0.0;
  double Tf3 = 0.0;
  double Tw = 0.0;
  double Tw2 = 0.0;
  double Tw3 = 0.0;
  double X_mid = 0.0;
  double Yield_l = 0.0;
  double Yield_u = 0.0;
  double Z_mid_vw = 0.0;
  double Z_mid_vw_bdg = 0.0;
};

}  // namespace MarvaneSpace
