#pragma once

#include <list>
#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// One named stiffener of a section for the PSM yield check. Rows live in the
// work database; a new record belongs to section 1, an id that is not checked.
// `name` is stored in "Cname_64".
class ZEQ_COMMON_API Fpso_Psm_Yield_StiffnerDAO : public TableRecord<Fpso_Psm_Yield_StiffnerDAO, subDBDAO> {
 public:
  Fpso_Psm_Yield_StiffnerDAO();
  ~Fpso_Psm_Yield_StiffnerDAO() override;

  // Appends the records whose "CsectionID_64" equals `sectionId` behind what `records` holds.
  static ResultMsg FindBySectionID(int sectionId, std::list<Fpso_Psm_Yield_StiffnerDAO*>& records);

  int _material = 0;
  double _s = 0.0;
  double _beff = 0.0;
  int _dimension = 0;
  double _hole_height = 0.0;
  double _lbdg = 0.0;
  double _lcp_x = 0.0;
  double _lcp_y = 0.0;
  double _lcp_z = 0.0;
  double _lshr = 0.0;
  double _phiw = 0.0;
  double _reh = 0.0;
  std::string _ruletype;
  int _sectionID = 1;
  int _tank_attach = 0;
  int _tank_psm = 0;
  double _tca_flange = 0.0;
  double _tca_web = 0.0;
  double _tcp = 0.0;
  double _tp = 0.0;
  int _with_hole = 0;
};

}  // namespace MarvaneSpace
