#pragma once

#include <list>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A top reference point of a tank, by coordinates and by frame, x offset and x
// type. Rows live in the work database. `name` is not stored: it reads "new
// DAO".
class ZEQ_COMMON_API Kwr_Tank_TopRefPointDAO : public TableRecord<Kwr_Tank_TopRefPointDAO, subDBDAO> {
 public:
  Kwr_Tank_TopRefPointDAO();
  ~Kwr_Tank_TopRefPointDAO() override;

  // Appends the records whose "CTankID_12" equals `tankId` behind what `records` holds.
  static ResultMsg FindByTankID(int tankId, std::list<Kwr_Tank_TopRefPointDAO*>& records);

  int _frame = 0;
  double _offsetX = 0.0;
  int _tankID = 0;
  int _x_Type = 0;
  double _x_ap = 0.0;
  double _y = 0.0;
  double _z = 0.0;
};

}  // namespace MarvaneSpace
