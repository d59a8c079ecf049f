#pragma once

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// One point of a tank's volume-by-height table. Rows live in the work database;
// they come back in storage order, never sorted by height. `name` is not stored:
// it reads "new DAO".
class ZEQ_COMMON_API Kwr_Tank_BcVolumeDAO : public TableRecord<Kwr_Tank_BcVolumeDAO, subDBDAO> {
 public:
  Kwr_Tank_BcVolumeDAO();
  ~Kwr_Tank_BcVolumeDAO() override;

  double _h = 0.0;
  int _tankID = 0;
  double _vol = 0.0;
};

}  // namespace MarvaneSpace
