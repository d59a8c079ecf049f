#pragma once

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// One hull offset point. Rows live in the work database. `name` is not stored:
// it reads "new DAO".
class ZEQ_COMMON_API Kwr_Offset_DataDAO : public TableRecord<Kwr_Offset_DataDAO, subDBDAO> {
 public:
  Kwr_Offset_DataDAO();
  ~Kwr_Offset_DataDAO() override;

  int _frame = 0;
  double _offset = 0.0;
  double _station = 0.0;
  int _type = 0;
  double _water_line = 0.0;
  double _x_ap = 0.0;
  double _y = 0.0;
};

}  // namespace MarvaneSpace
