#pragma once

#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A named tank at a frame with its centre of gravity. Rows live in the work
// database; the frame is text, stored as given. `name` is stored in "CName_61".
class ZEQ_COMMON_API Fpso_Ruled_Export_TankDAO : public TableRecord<Fpso_Ruled_Export_TankDAO, subDBDAO> {
 public:
  Fpso_Ruled_Export_TankDAO();
  ~Fpso_Ruled_Export_TankDAO() override;

  std::string _frame;
  double _gx = 0.0;
  double _gy = 0.0;
  double _gz = 0.0;
};

}  // namespace MarvaneSpace
