#pragma once

#include <list>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// Bulk-carrier information of one tank under the symbols of its quantities. Rows
// live in the work database. `name` is not stored: it reads "new DAO".
class ZEQ_COMMON_API Kwr_Tank_BcInfoDAO : public TableRecord<Kwr_Tank_BcInfoDAO, subDBDAO> {
 public:
  Kwr_Tank_BcInfoDAO();
  ~Kwr_Tank_BcInfoDAO() override;

  // Appends the records whose "CTankID_12" equals `tankId` behind what `records` holds.
  static ResultMsg FindByTankID(int tankId, std::list<Kwr_Tank_BcInfoDAO*>& records);

  double _bh = 0.0;
  double _bib = 0.0;
  double _btop = 0.0;
  double _hc_aft_offsetx = 0.0;
  double _hc_fore_offsetx = 0.0;
  double _hc_h = 0.0;
  double _hc_mblk = 0.0;
  int _hc_xa_fr = 0;
  int _hc_xf_fr = 0;
  double _hc_y = 0.0;
  double _hc_zh = 0.0;
  double _hdb = 0.0;
  double _hhpl = 0.0;
  double _lfs = 0.0;
  double _lh = 0.0;
  double _lib = 0.0;
  int _tankID = 0;
  double _theth = 0.0;
  double _vts = 0.0;
};

}  // namespace MarvaneSpace
