#pragma once

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// One named S20 parameter set. Rows live in the work database. `name` is stored
// in "CName_11".
class ZEQ_COMMON_API Kwr_Tank_S20_ParamDAO : public TableRecord<Kwr_Tank_S20_ParamDAO, subDBDAO> {
 public:
  Kwr_Tank_S20_ParamDAO();
  ~Kwr_Tank_S20_ParamDAO() override;

  double _hdb = 0.0;
  double _homo_dens = 0.0;
  double _non_homo_dens = 0.0;
  double _sg = 0.0;
  double _perm_homo = 0.0;
  double _perm_non_homo = 0.0;
  int _is_steel = 0;
};

}  // namespace MarvaneSpace
