#pragma once

#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A named load at a frame with its centre of gravity. Rows live in the work
// database; the frame is text, stored as given. `name` is stored in "CName_61".
class ZEQ_COMMON_API Fpso_Ruled_Export_LoadDAO : public TableRecord<Fpso_Ruled_Export_LoadDAO, subDBDAO> {
 public:
  Fpso_Ruled_Export_LoadDAO();
  ~Fpso_Ruled_Export_LoadDAO() override;

  std::string _frame;
  double _gx = 0.0;
  double _gy = 0.0;
  double _gz = 0.0;
};

}  // namespace MarvaneSpace
