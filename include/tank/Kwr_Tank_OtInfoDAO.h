#pragma once

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// Oil-tanker information of one tank under the symbols of its quantities. Rows
// live in the work database. `name` is not stored: it reads "new DAO".
class ZEQ_COMMON_API Kwr_Tank_OtInfoDAO : public TableRecord<Kwr_Tank_OtInfoDAO, subDBDAO> {
 public:
  Kwr_Tank_OtInfoDAO();
  ~Kwr_Tank_OtInfoDAO() override;

  int _tankID = 0;
  double _ltk = 0.0;
  int _bectbhd = 0;
  double _btk = 0.0;
  double _btk_mid = 0.0;
  double _ldk = 0.0;
  double _bdk = 0.0;
  double _lib = 0.0;
  double _bib = 0.0;
  double _lfs = 0.0;
  double _btop = 0.0;
  int _bebaltk = 0;
  int _bwe = 0;
};

}  // namespace MarvaneSpace
