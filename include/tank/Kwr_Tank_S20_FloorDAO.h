#pragma once

#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// One named floor of the S20 data. Rows live in the work database. `name` is
// stored in "CName_11".
class ZEQ_COMMON_API Kwr_Tank_S20_FloorDAO : public TableRecord<Kwr_Tank_S20_FloorDAO, subDBDAO> {
 public:
  Kwr_Tank_S20_FloorDAO();
  ~Kwr_Tank_S20_FloorDAO() override;

  std::string _floor_name;
  double _bdb = 0.0;
  double _hdb = 0.0;
  double _t = 0.0;
  double _th = 0.0;
  double _bdbh = 0.0;
  double _hh = 0.0;
  double _psm_s = 0.0;
  double _reh = 0.0;
  double _reh_h = 0.0;
  int _is_near_tbhd = 0;
  double _sl = 0.0;
  double _s = 0.0;
  double _eta2 = 0.0;
  double _tc1 = 0.0;
  double _tc2 = 0.0;
};

}  // namespace MarvaneSpace
