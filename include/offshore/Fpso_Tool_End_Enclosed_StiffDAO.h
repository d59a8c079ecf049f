#pragma once

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// One named stiffener of an enclosed end, for the structural tools. Rows live in
// the work database. `name` is stored in "Cname_64".
class ZEQ_COMMON_API Fpso_Tool_End_Enclosed_StiffDAO : public TableRecord<Fpso_Tool_End_Enclosed_StiffDAO, subDBDAO> {
 public:
  Fpso_Tool_End_Enclosed_StiffDAO();
  ~Fpso_Tool_End_Enclosed_StiffDAO() override;

  double _b1 = 0.0;
  double _b = 0.0;
  double _beff = 0.0;
  int _dimension = 0;
  double _gamma = 0.0;
  double _l = 0.0;
  int _material = 0;
  double _s = 0.0;
  double _tp = 0.0;
  int _type = 0;
  double _x = 0.0;
};

}  // namespace MarvaneSpace
