#pragma once

#include <list>

#include "core/SectionChildDAO.h"
#include "core/TableRecord.h"

namespace MarvaneSpace {

// Rule-tool inputs and results for the cross ties of a 2D section, kept in the
// work database; SectionID holds the owning section's id.
class ZEQ_COMMON_API Csr_Tools_CrossTieDAO
    : public TableRecord<Csr_Tools_CrossTieDAO, SectionChildDAO> {
 public:
  Csr_Tools_CrossTieDAO();
  ~Csr_Tools_CrossTieDAO() override;

  // Appends the records whose "CSectionID_2" equals `sectionId` to `records`.
  static ResultMsg FindBySectionID(int sectionId, std::list<Csr_Tools_CrossTieDAO*>& records);

  double B_f = 0.0;
  double B_f2 = 0.0;
  double B_f3 = 0.0;
  int Cross_type = 0;
  double D_wt = 0.0;
  double Fr_mid_tk = 0.0;
  double K = 0.0;
  double L_pill = 0.0;
  int MaterialID = 0;
  double S = 0.0;
  int SectionID = 0;
  double T_f2_net50 = 0.0;
  double T_f3_net50 = 0.0;
  double T_f_net50 = 0.0;
  double T_w_net50 = 0.0;
  int Tankpos = 0;
  double Tca_flg = 0.0;
  double Tca_web = 0.0;
  double X_mid = 0.0;
  double Y_ex_point = 0.0;
  double Yield = 0.0;
  double Z_mid_ct = 0.0;
};

}  // namespace MarvaneSpace
