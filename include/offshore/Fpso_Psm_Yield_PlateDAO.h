#pragma once

#include <list>
#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// One named plate of a section for the PSM yield check, with values for its in
// and out sides. Rows live in the work database; a new record belongs to section
// 1, an id that is not checked. `name` is stored in "Cname_64".
class ZEQ_COMMON_API Fpso_Psm_Yield_PlateDAO : public TableRecord<Fpso_Psm_Yield_PlateDAO, subDBDAO> {
 public:
  Fpso_Psm_Yield_PlateDAO();
  ~Fpso_Psm_Yield_PlateDAO() override;

  // Appends the records whose "CsectionID_64" equals `sectionId` behind what `records` holds.
  static ResultMsg FindBySectionID(int sectionId, std::list<Fpso_Psm_Yield_PlateDAO*>& records);

  double _h = 0.0;
  int _material = 0;
  double _s = 0.0;
  double _t = 0.0;
  int _tank_out = 0;
  double _beff_in = 0.0;
  double _beff_out = 0.0;
  int _dimension = 0;
  double _lbdg = 0.0;
  double _lcp_x_in = 0.0;
  double _lcp_x_out = 0.0;
  double _lcp_y_in = 0.0;
  double _lcp_y_out = 0.0;
  double _lcp_z_in = 0.0;
  double _lcp_z_out = 0.0;
  double _lshr = 0.0;
  double _phiw = 0.0;
  double _reh = 0.0;
  std::string _ruletype;
  int _sectionID = 1;
  int _tank_between = 0;
  int _tank_in = 0;
  double _tca_web = 0.0;
  double _tcp_in = 0.0;
  double _tcp_out = 0.0;
  double _tp_in = 0.0;
  double _tp_out = 0.0;
};

}  // namespace MarvaneSpace
