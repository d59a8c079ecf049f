#pragma once

#include <list>

#include "core/SectionChildDAO.h"
#include "core/TableRecord.h"

namespace MarvaneSpace {

// Rule-tool inputs and results for the side transverses of a 2D section, kept
// in the work database; SectionID holds the owning section's id.
class ZEQ_COMMON_API Csr_Tools_SideTransversesDAO
    : public TableRecord<Csr_Tools_SideTransversesDAO, SectionChildDAO> {
 public:
  Csr_Tools_SideTransversesDAO();
  ~Csr_Tools_SideTransversesDAO() override;

  // Appends the records whose "CSectionID_2" equals `sectionId` to `records`.
  static ResultMsg FindBySectionID(int sectionId, std::list<Csr_Tools_SideTransversesDAO*>& records);

  double Fr_mid_tk = 0.0;
  double Hl = 0.0;
  double Hu = 0.0;
  double Hw_eff_low = 0.0;
  double Hw_eff_up = 0.0;
  double K_low = 0.0;
  double K_up = 0.0;
  double L_bdg_st = 0.0;
  double L_bdg_st_ct = 0.0;
  double L_st = 0.0;
  double L_st_ct = 0.0;
  int MaterialID_Low = 0;
  int MaterialID_Up = 0;
  double Phiw = 0.0;
  double S = 0.0;
  int SectionID = 0;
  int Str = 0;
  double T_web_offer = 0.0;
  double T_web_offer_low = 0.0;
  double T_web_offer_mid = 0.0;
  double Tca_low = 0.0;
  double Tca_mid = 0.0;
  double Tca_up = 0.0;
  double X_mid_tk = 0.0;
  double Yeild_up = 0.0;
  double Yield_low = 0.0;
  double Z_mid_st = 0.0;
  double Z_mid_st_bdg = 0.0;
};

}  // namespace MarvaneSpace
