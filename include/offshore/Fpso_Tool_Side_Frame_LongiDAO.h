#pragma once

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// One named longitudinal side frame of the structural tools. Rows live in the
// work database. `name` is stored in "Cname_64".
class ZEQ_COMMON_API Fpso_Tool_Side_Frame_LongiDAO : public TableRecord<Fpso_Tool_Side_Frame_LongiDAO, subDBDAO> {
 public:
  Fpso_Tool_Side_Frame_LongiDAO();
  ~Fpso_Tool_Side_Frame_LongiDAO() override;

  double _hb = 0.0;
  double _beff = 0.0;
  int _dimension = 0;
  double _l = 0.0;
  int _material = 0;
  double _s = 0.0;
  double _tp = 0.0;
  int _type = 0;
  double _x = 0.0;
};

}  // namespace MarvaneSpace
