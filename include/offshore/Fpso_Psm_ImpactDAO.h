#pragma once

#include <list>
#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// One named member of a section for the PSM impact check. Rows live in the work
// database; a new record belongs to section 1, an id that is not checked. `name`
// is stored in "Cname_64".
class ZEQ_COMMON_API Fpso_Psm_ImpactDAO : public TableRecord<Fpso_Psm_ImpactDAO, subDBDAO> {
 public:
  Fpso_Psm_ImpactDAO();
  ~Fpso_Psm_ImpactDAO() override;

  // Appends the records whose "CsectionID_64" equals `sectionId` behind what `records` holds.
  static ResultMsg FindBySectionID(int sectionId, std::list<Fpso_Psm_ImpactDAO*>& records);

  int _material = 0;
  double _s = 0.0;
  double _alpha_wl = 0.0;
  double _beff = 0.0;
  int _dimension = 0;
  double _gamma_wl = 0.0;
  double _lbdg = 0.0;
  double _lcp_x = 0.0;
  double _lcp_y = 0.0;
  double _lcp_z = 0.0;
  double _lshr = 0.0;
  double _phiw = 0.0;
  double _reh = 0.0;
  std::string _ruletype;
  int _sectionID = 1;
  double _sigma_crb = 0.0;
  int _tank_attach = 0;
  int _tank_psm = 0;
  double _tca_flange = 0.0;
  double _tca_web = 0.0;
  double _tcp = 0.0;
  double _tp = 0.0;
  double _web_angle = 0.0;
};

}  // namespace MarvaneSpace
