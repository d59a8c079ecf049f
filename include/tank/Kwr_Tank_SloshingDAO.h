#pragma once

#include <list>
#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// Sloshing data of one tank. Rows live in the work database; the transverse
// section id is text, stored and returned as given. `name` is not stored: it
// reads "new DAO".
class ZEQ_COMMON_API Kwr_Tank_SloshingDAO : public TableRecord<Kwr_Tank_SloshingDAO, subDBDAO> {
 public:
  Kwr_Tank_SloshingDAO();
  ~Kwr_Tank_SloshingDAO() override;

  // Appends the records whose "CTankID_12" equals `tankId` behind what `records` holds.
  static ResultMsg FindByTankID(int tankId, std::list<Kwr_Tank_SloshingDAO*>& records);

  int _tankID = 0;
  int _bCellular = 0;
  int _nwt = 0;
  int _nwf = 0;
  int _nwl = 0;
  int _ngrd = 0;
  std::string _tsecID;
};

}  // namespace MarvaneSpace
