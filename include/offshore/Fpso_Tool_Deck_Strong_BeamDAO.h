#pragma once

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// One named deck strong beam of the structural tools. Rows live in the work
// database. `name` is stored in "Cname_64".
class ZEQ_COMMON_API Fpso_Tool_Deck_Strong_BeamDAO : public TableRecord<Fpso_Tool_Deck_Strong_BeamDAO, subDBDAO> {
 public:
  Fpso_Tool_Deck_Strong_BeamDAO();
  ~Fpso_Tool_Deck_Strong_BeamDAO() override;

  double _s = 0.0;
  double _a = 0.0;
  double _beff = 0.0;
  int _dimension = 0;
  double _l = 0.0;
  int _material = 0;
  int _n = 0;
  int _n_load = 0;
  double _p = 0.0;
  double _tp = 0.0;
};

}  // namespace MarvaneSpace
