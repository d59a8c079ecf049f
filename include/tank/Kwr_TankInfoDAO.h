#pragma once

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// The tank master: one row per tank, whose id is the tank id of the other tank
// tables. Rows live in the work database; the corrosion and test types hold
// dictionary values that nothing resolves, and deleting a tank deletes no row
// that carries its id. `name` is stored in "CName_12".
class ZEQ_COMMON_API Kwr_TankInfoDAO : public TableRecord<Kwr_TankInfoDAO, subDBDAO> {
 public:
  Kwr_TankInfoDAO();
  ~Kwr_TankInfoDAO() override;

  int _aft_frame = 0;
  double _aft_offsetx = 0.0;
  int _corrosion_type = 0;
  int _create_type = 0;
  int _fore_frame = 0;
  double _fore_offsetx = 0.0;
  int _test_type = 0;
};

}  // namespace MarvaneSpace
