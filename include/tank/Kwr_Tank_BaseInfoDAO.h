#pragma once

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// Base data of one tank under the symbols of its quantities. Rows live in the
// work database; the tank id is stored as given and never checked. `name` is not
// stored: it reads "new DAO".
class ZEQ_COMMON_API Kwr_Tank_BaseInfoDAO : public TableRecord<Kwr_Tank_BaseInfoDAO, subDBDAO> {
 public:
  Kwr_Tank_BaseInfoDAO();
  ~Kwr_Tank_BaseInfoDAO() override;

  int _beconnected = 0;
  int _bedss = 0;
  int _bwe = 0;
  double _hair = 0.0;
  double _htk = 0.0;
  double _pdrop = 0.0;
  int _pipeLowDeck = 0;
  double _ppv = 0.0;
  int _tankID = 0;
  double _v = 0.0;
  double _xg_ap = 0.0;
  double _yg = 0.0;
  double _zc = 0.0;
  double _zfd = 0.0;
  double _zg = 0.0;
  double _ztest = 0.0;
  double _ztop = 0.0;
};

}  // namespace MarvaneSpace
