#pragma once

#include <list>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// The aft, mid and fore reference transverse sections of one tank, by id. Rows
// live in the work database. `name` is not stored: it reads "new DAO".
class ZEQ_COMMON_API Kwr_Tank_ReftsecDAO : public TableRecord<Kwr_Tank_ReftsecDAO, subDBDAO> {
 public:
  Kwr_Tank_ReftsecDAO();
  ~Kwr_Tank_ReftsecDAO() override;

  // Appends the records whose "CTankID_12" equals `tankId` behind what `records` holds.
  static ResultMsg FindByTankID(int tankId, std::list<Kwr_Tank_ReftsecDAO*>& records);

  int _aft_tsecID = 0;
  int _bRegular = 0;
  int _fore_tsecID = 0;
  int _mid_tsecID = 0;
  int _tankID = 0;
};

}  // namespace MarvaneSpace
