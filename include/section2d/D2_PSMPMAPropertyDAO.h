#pragma once

#include <list>
#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// The member properties of one PSM/PMA stiffener, the row that stiffnerID
// names.
class ZEQ_COMMON_API D2_PSMPMAPropertyDAO : public TableRecord<D2_PSMPMAPropertyDAO, subDBDAO> {
 public:
  D2_PSMPMAPropertyDAO();
  ~D2_PSMPMAPropertyDAO() override;

  // Each appends the records whose key column ("CAppID_62", "CStiffnerID_62" in
  // turn) equals its argument; the list is never cleared.
  static ResultMsg FindByAppID(int appId, std::list<D2_PSMPMAPropertyDAO*>& records);
  static ResultMsg FindByStiffnerID(int stiffnerId, std::list<D2_PSMPMAPropertyDAO*>& records);

  int appID = 0;
  int endFixType = 0;
  double faceOffset = 0.0;
  double faceThickness = 0.0;
  double faceWidth = 0.0;
  int materailID = 0;
  int stiffLayoutDir = 0;
  int stiffnerID = 0;
  int type = 0;
  double webThickness = 0.0;
  double webWidth = 0.0;
};

}  // namespace MarvaneSpace
