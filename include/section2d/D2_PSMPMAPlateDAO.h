#pragma once

#include <list>
#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A plate of a PSM/PMA member of the 2D section model; pSMPMAID names the
// member.
class ZEQ_COMMON_API D2_PSMPMAPlateDAO : public TableRecord<D2_PSMPMAPlateDAO, subDBDAO> {
 public:
  D2_PSMPMAPlateDAO();
  ~D2_PSMPMAPlateDAO() override;

  // Each appends the records whose key column ("CAppID_62", "CPSMPMAID_62" in
  // turn) equals its argument; the list is never cleared.
  static ResultMsg FindByAppID(int appId, std::list<D2_PSMPMAPlateDAO*>& records);
  static ResultMsg FindByPSMPMAID(int memberId, std::list<D2_PSMPMAPlateDAO*>& records);

  int appID = 0;
  int materailID = 0;
  int pSMPMAID = 0;
  double webThickness = 0.0;
  double webWidth = 0.0;
};

}  // namespace MarvaneSpace
