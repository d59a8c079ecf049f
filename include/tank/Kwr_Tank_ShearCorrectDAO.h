#pragma once

#include <list>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// Shear-correction data of one tank. Rows live in the work database. `name` is
// not stored: it reads "new DAO".
class ZEQ_COMMON_API Kwr_Tank_ShearCorrectDAO : public TableRecord<Kwr_Tank_ShearCorrectDAO, subDBDAO> {
 public:
  Kwr_Tank_ShearCorrectDAO();
  ~Kwr_Tank_ShearCorrectDAO() override;

  // Appends the records whose "CTankID_12" equals `tankId` behind what `records` holds.
  static ResultMsg FindByTankID(int tankId, std::list<Kwr_Tank_ShearCorrectDAO*>& records);

  double _aq_n50 = 0.0;
  double _at_n50 = 0.0;
  double _ipm_n50 = 0.0;
  int _location = 0;
  int _nFloor = 0;
  int _nS = 0;
  int _tankID = 0;
  double _vcwbt = 0.0;
};

}  // namespace MarvaneSpace
