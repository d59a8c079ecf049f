#pragma once

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// One named deck plate of the structural tools. Rows live in the work database.
// `name` is stored in "Cname_64".
class ZEQ_COMMON_API Fpso_Tool_Deck_PlateDAO : public TableRecord<Fpso_Tool_Deck_PlateDAO, subDBDAO> {
 public:
  Fpso_Tool_Deck_PlateDAO();
  ~Fpso_Tool_Deck_PlateDAO() override;

  double _sb = 0.0;
  int _dry_space = 0;
  int _longi_pos = 0;
  int _material = 0;
  int _n = 0;
  double _s = 0.0;
  double _t = 0.0;
};

}  // namespace MarvaneSpace
