#pragma once

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// Bulk-carrier mid values; the rows belong to no tank. Rows live in the work
// database. `name` is not stored: it reads "new DAO".
class ZEQ_COMMON_API Kwr_Tank_BcMidDAO : public TableRecord<Kwr_Tank_BcMidDAO, subDBDAO> {
 public:
  Kwr_Tank_BcMidDAO();
  ~Kwr_Tank_BcMidDAO() override;

  double _lh = 0.0;
  double _bh = 0.0;
  double _hhpu = 0.0;
  double _vhc = 0.0;
  double _s0 = 0.0;
};

}  // namespace MarvaneSpace
