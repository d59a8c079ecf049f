#pragma once

#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// One girder of the S20 data, named with its tank in two texts of its own that
// nothing compares with the tank master. Rows live in the work database. `name`
// is not stored: it reads "new DAO".
class ZEQ_COMMON_API Kwr_Tank_S20_GirderDAO : public TableRecord<Kwr_Tank_S20_GirderDAO, subDBDAO> {
 public:
  Kwr_Tank_S20_GirderDAO();
  ~Kwr_Tank_S20_GirderDAO() override;

  std::string _tank_name;
  std::string _girder_name;
  double _hdb = 0.0;
  double _hh = 0.0;
  double _t = 0.0;
  double _th = 0.0;
  double _reh = 0.0;
  double _reh_h = 0.0;
  int _symmetry = 0;
  double _s = 0.0;
  double _eta2 = 0.0;
  double _tc1 = 0.0;
  double _tc2 = 0.0;
};

}  // namespace MarvaneSpace
