#pragma once

#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// Rule check of one beam or stiffener. Rows live in the work database; the
// caller fills every value, the pass flag included, and the library stores it
// unchanged.
class ZEQ_COMMON_API Csr_Tools_BeamAndStiffenerDAO : public TableRecord<Csr_Tools_BeamAndStiffenerDAO, subDBDAO> {
 public:
  Csr_Tools_BeamAndStiffenerDAO();
  ~Csr_Tools_BeamAndStiffenerDAO() override;

  double Angle = 0.0;
  double Ashr = 0.0;
  double Ashr_req = 0.0;
  double Bp = 0.0;
  int Deckloca = 0;
  int Decktype = 0;
  std::string Dimension;
  int Ispassed = 0;
  double K = 0.0;
  double Lbdg = 0.0;
  double Lshr = 0.0;
  int MaterialID = 0;
  double Mbx = 0.0;
  std::string Paravalue;
  double Pdesign = 0.0;
  double Pdl = 0.0;
  double Pdmax = 0.0;
  int ProfileID = 0;
  double Psi = 0.0;
  double Reh = 0.0;
  double S = 0.0;
  int Strutype = 0;
  int Supporttype = 0;
  double Tp = 0.0;
  double X = 0.0;
  double X_dis = 0.0;
  double Y = 0.0;
  double Y_dis = 0.0;
  double Ydeckside = 0.0;
  double Z = 0.0;
  double Zdeckside = 0.0;
  double Zgr = 0.0;
  double Zgr_req = 0.0;
};

}  // namespace MarvaneSpace
