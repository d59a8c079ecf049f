#pragma once

#include <list>

#include "core/SectionChildDAO.h"
#include "core/TableRecord.h"

namespace MarvaneSpace {

// Rule-tool inputs and results for the deck transverses of a 2D section, kept
// in the work database; SectionID holds the owning section's id.
class ZEQ_COMMON_API Csr_Tools_DeckTransverseDAO
    : public TableRecord<Csr_Tools_DeckTransverseDAO, SectionChildDAO> {
 public:
  Csr_Tools_DeckTransverseDAO();
  ~Csr_Tools_DeckTransverseDAO() override;

  // Appends the records whose "CSectionID_2" equals `sectionId` to `records`.
  static ResultMsg FindBySectionID(int sectionId, std::list<Csr_Tools_DeckTransverseDAO*>& records);

  double B_tk = 0.0;
  double Bf = 0.0;
  double Fr_mid_tk = 0.0;
  double Hw = 0.0;
  double Hw_eff = 0.0;
  double K = 0.0;
  double L_bdg_dt = 0.0;
  double L_shr_dt = 0.0;
  int MaterialID = 0;
  int Neartbhd = 0;
  double Phiw = 0.0;
  double S = 0.0;
  int SectionID = 0;
  double T_ca_1 = 0.0;
  double T_ca_2 = 0.0;
  double T_ca_web = 0.0;
  int Tankpos = 0;
  double Tf = 0.0;
  double Tw = 0.0;
  int Upper = 0;
  double X_mid = 0.0;
  double Y_mid = 0.0;
  double Y_toe_1 = 0.0;
  double Yield = 0.0;
  double Z_mid = 0.0;
};

}  // namespace MarvaneSpace
