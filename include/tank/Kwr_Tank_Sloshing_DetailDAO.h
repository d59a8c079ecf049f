#pragma once

#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// Sloshing detail of one tank, tied to its sloshing row by the tank id only.
// Rows live in the work database; the fill height is text, stored and returned
// as given. `name` is not stored: it reads "new DAO".
class ZEQ_COMMON_API Kwr_Tank_Sloshing_DetailDAO : public TableRecord<Kwr_Tank_Sloshing_DetailDAO, subDBDAO> {
 public:
  Kwr_Tank_Sloshing_DetailDAO();
  ~Kwr_Tank_Sloshing_DetailDAO() override;

  double _agrd = 0.0;
  double _awf = 0.0;
  double _awl = 0.0;
  double _awt = 0.0;
  int _bPart = 0;
  double _btk_h = 0.0;
  std::string _hfill;
  double _ltk_h = 0.0;
  int _tankID = 0;
};

}  // namespace MarvaneSpace
