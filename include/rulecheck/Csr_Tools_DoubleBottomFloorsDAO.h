#pragma once

#include <list>

#include "core/SectionChildDAO.h"
#include "core/TableRecord.h"

namespace MarvaneSpace {

// Rule-tool inputs and results for the double-bottom floors of a 2D section,
// kept in the work database; SectionID holds the owning section's id.
class ZEQ_COMMON_API Csr_Tools_DoubleBottomFloorsDAO
    : public TableRecord<Csr_Tools_DoubleBottomFloorsDAO, SectionChildDAO> {
 public:
  Csr_Tools_DoubleBottomFloorsDAO();
  ~Csr_Tools_DoubleBottomFloorsDAO() override;

  // Appends the records whose "CSectionID_2" equals `sectionId` to `records`.
  static ResultMsg FindBySectionID(int sectionId, std::list<Csr_Tools_DoubleBottomFloorsDAO*>& records);

  double Fr_mid = 0.0;
  double Hw_eff = 0.0;
  double K = 0.0;
  double L_shr = 0.0;
  int MaterialID = 0;
  double Phiw = 0.0;
  double S = 0.0;
  int SectionID = 0;
  double Shr_i = 0.0;
  double T_ca = 0.0;
  double T_offer = 0.0;
  int TankPos = 0;
  double X_mid = 0.0;
  double Y_mid_span = 0.0;
  double Yi = 0.0;
  double Yield = 0.0;
};

}  // namespace MarvaneSpace
