#pragma once

#include <list>
#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A stiffener of a PSM/PMA member of the 2D section model; pSMPMAID names the
// member.
class ZEQ_COMMON_API D2_PSMPMAStiffeneDAO : public TableRecord<D2_PSMPMAStiffeneDAO, subDBDAO> {
 public:
  D2_PSMPMAStiffeneDAO();
  ~D2_PSMPMAStiffeneDAO() override;

  // Each appends the records whose key column ("CAppID_62", "CPSMPMAID_62" in
  // turn) equals its argument; the list is never cleared.
  static ResultMsg FindByAppID(int appId, std::list<D2_PSMPMAStiffeneDAO*>& records);
  static ResultMsg FindByPSMPMAID(int memberId, std::list<D2_PSMPMAStiffeneDAO*>& records);

  int appID = 0;
  int materailid = 0;
  double offset = 0.0;
  int pSMPMAID = 0;
  int profileid = 0;
  double span = 0.0;
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

}  // namespace MarvaneSpace
