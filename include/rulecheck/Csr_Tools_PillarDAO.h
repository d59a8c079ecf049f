#pragma once

#include <list>
#include <string>

#include "core/SectionChildDAO.h"
#include "core/TableRecord.h"

namespace MarvaneSpace {

// Rule-tool inputs and results for the pillars of a 2D section, kept in the
// work database; SectionID holds the owning section's id.
class ZEQ_COMMON_API Csr_Tools_PillarDAO
    : public TableRecord<Csr_Tools_PillarDAO, SectionChildDAO> {
 public:
  Csr_Tools_PillarDAO();
  ~Csr_Tools_PillarDAO() override;

  // Appends the records whose "CSectionID_2" equals `sectionId` to `records`.
  static ResultMsg FindBySectionID(int sectionId, std::list<Csr_Tools_PillarDAO*>& records);

  double B_a_sup = 0.0;
  double B_f = 0.0;
  double B_f2 = 0.0;
  double B_f3 = 0.0;
  double Bk = 0.0;
  int Blowstool_structure = 0;
  double By = 0.0;
  double Bz = 0.0;
  int Cross_type = 0;
  double D_wt = 0.0;
  int IFix = 0;
  double L_a_sup = 0.0;
  double L_pill = 0.0;
  int MaterialID = 0;
  std::string Ruletype;
  std::string S_fixedtype;
  int SectionID = 0;
  double T_f2_net50 = 0.0;
  double T_f3_net50 = 0.0;
  double T_f_net50 = 0.0;
  double T_w_net50 = 0.0;
  std::string Tank1;
  int Tank1ID = 0;
  std::string Tank2;
  int Tank2ID = 0;
  double Tca_flg = 0.0;
  double Tca_web = 0.0;
  double W_pill_upr = 0.0;
  double X_offet = 0.0;
  double Yield = 0.0;
};

}  // namespace MarvaneSpace
