#pragma once

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// One named side wall of the structural tools. Rows live in the work database.
// `name` is stored in "Cname_64".
class ZEQ_COMMON_API Fpso_Tool_Side_WallDAO : public TableRecord<Fpso_Tool_Side_WallDAO, subDBDAO> {
 public:
  Fpso_Tool_Side_WallDAO();
  ~Fpso_Tool_Side_WallDAO() override;

  double _sb = 0.0;
  double _t_offer = 0.0;
  double _l = 0.0;
  int _longi_pos = 0;
  int _material = 0;
  double _s = 0.0;
};

}  // namespace MarvaneSpace
