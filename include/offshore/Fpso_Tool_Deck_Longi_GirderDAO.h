#pragma once

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// One named deck longitudinal girder of the structural tools. Rows live in the
// work database. `name` is stored in "Cname_64".
class ZEQ_COMMON_API Fpso_Tool_Deck_Longi_GirderDAO : public TableRecord<Fpso_Tool_Deck_Longi_GirderDAO, subDBDAO> {
 public:
  Fpso_Tool_Deck_Longi_GirderDAO();
  ~Fpso_Tool_Deck_Longi_GirderDAO() override;

  double _a = 0.0;
  double _b = 0.0;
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
