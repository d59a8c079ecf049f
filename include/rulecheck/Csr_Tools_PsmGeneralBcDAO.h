#pragma once

#include <list>

#include "core/SectionChildDAO.h"
#include "core/TableRecord.h"

namespace MarvaneSpace {

// Rule-tool inputs and results for the general PSM checks of a 2D section, kept
// in the work database; SectionID holds the owning section's id.
class ZEQ_COMMON_API Csr_Tools_PsmGeneralBcDAO
    : public TableRecord<Csr_Tools_PsmGeneralBcDAO, SectionChildDAO> {
 public:
  Csr_Tools_PsmGeneralBcDAO();
  ~Csr_Tools_PsmGeneralBcDAO() override;

  // Appends the records whose "CSectionID_2" equals `sectionId` to `records`.
  static ResultMsg FindBySectionID(int sectionId, std::list<Csr_Tools_PsmGeneralBcDAO*>& records);

  double A = 0.0;
  double B_db = 0.0;
  double Bdb_hds = 0.0;
  double D0 = 0.0;
  double D1 = 0.0;
  double D2 = 0.0;
  int D_type = 0;
  double K = 0.0;
  double L = 0.0;
  int LastResult = 0;
  double Ldb_lds = 0.0;
  int MaterialID = 0;
  double Phai = 0.0;
  int Ref = 0;
  int Refslot = 0;
  double S = 0.0;
  double S1 = 0.0;
  int SectionID = 0;
  double T_build = 0.0;
  double Tca1 = 0.0;
  double Tca2 = 0.0;
  double Tr = 0.0;
  double Vol = 0.0;
  double Xc = 0.0;
  double Y_z = 0.0;
  double Yield = 0.0;
};

}  // namespace MarvaneSpace
