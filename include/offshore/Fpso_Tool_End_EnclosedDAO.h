#pragma once

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// One named member of an enclosed end other than a stiffener, for the structural
// tools. Rows live in the work database. `name` is stored in "Cname_64".
class ZEQ_COMMON_API Fpso_Tool_End_EnclosedDAO : public TableRecord<Fpso_Tool_End_EnclosedDAO, subDBDAO> {
 public:
  Fpso_Tool_End_EnclosedDAO();
  ~Fpso_Tool_End_EnclosedDAO() override;

  double _b1 = 0.0;
  double _b = 0.0;
  double _gamma = 0.0;
  int _material = 0;
  double _s = 0.0;
  double _t_offer = 0.0;
  int _type = 0;
  double _x = 0.0;
};

}  // namespace MarvaneSpace
