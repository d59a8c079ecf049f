#pragma once

#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// Four values of the section at a frame. Rows live in the work database; the
// frame is text, stored as given. `name` is not stored: it reads "new DAO".
class ZEQ_COMMON_API Fpso_Ruled_Export_SectionDAO : public TableRecord<Fpso_Ruled_Export_SectionDAO, subDBDAO> {
 public:
  Fpso_Ruled_Export_SectionDAO();
  ~Fpso_Ruled_Export_SectionDAO() override;

  double _centerCz = 0.0;
  double _cy = 0.0;
  double _cz = 0.0;
  double _flatCb = 0.0;
  std::string _frame;
};

}  // namespace MarvaneSpace
