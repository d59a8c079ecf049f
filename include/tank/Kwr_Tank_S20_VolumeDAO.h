#pragma once

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// One point of a named S20 volume-by-height table. Rows live in the work
// database. `name` is stored in "CName_11".
class ZEQ_COMMON_API Kwr_Tank_S20_VolumeDAO : public TableRecord<Kwr_Tank_S20_VolumeDAO, subDBDAO> {
 public:
  Kwr_Tank_S20_VolumeDAO();
  ~Kwr_Tank_S20_VolumeDAO() override;

  double _h = 0.0;
  double _vol = 0.0;
};

}  // namespace MarvaneSpace
