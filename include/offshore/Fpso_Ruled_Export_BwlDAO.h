#pragma once

#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// The waterline breadth at a frame for one draught. Rows live in the work
// database; the frame is text, stored as given, and the draught id is not
// checked. `name` is not stored: it reads "new DAO".
class ZEQ_COMMON_API Fpso_Ruled_Export_BwlDAO : public TableRecord<Fpso_Ruled_Export_BwlDAO, subDBDAO> {
 public:
  Fpso_Ruled_Export_BwlDAO();
  ~Fpso_Ruled_Export_BwlDAO() override;

  double _bwl = 0.0;
  int _draughtCid = 0;
  std::string _frame;
};

}  // namespace MarvaneSpace
