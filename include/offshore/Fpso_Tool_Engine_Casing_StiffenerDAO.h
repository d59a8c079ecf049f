#pragma once

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// One named stiffener of the engine casing, for the structural tools. Rows live
// in the work database. `name` is stored in "Cname_64".
class ZEQ_COMMON_API Fpso_Tool_Engine_Casing_StiffenerDAO
    : public TableRecord<Fpso_Tool_Engine_Casing_StiffenerDAO, subDBDAO> {
 public:
  Fpso_Tool_Engine_Casing_StiffenerDAO();
  ~Fpso_Tool_Engine_Casing_StiffenerDAO() override;

  double _beff = 0.0;
  int _dimension = 0;
  double _l = 0.0;
  int _longi_pos = 0;
  int _material = 0;
  double _s = 0.0;
  double _tp = 0.0;
};

}  // namespace MarvaneSpace
