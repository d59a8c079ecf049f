#pragma once

#include <list>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// The slamming load parameters of a section. Rows live in the work database; the
// section id is not checked. `name` is not stored: it reads "new DAO".
class ZEQ_COMMON_API Fpso_Slamming_LoadDAO : public TableRecord<Fpso_Slamming_LoadDAO, subDBDAO> {
 public:
  Fpso_Slamming_LoadDAO();
  ~Fpso_Slamming_LoadDAO() override;

  // Appends the records whose "CSectionID_61" equals `sectionId` behind what `records` holds.
  static ResultMsg FindBySectionID(int sectionId, std::list<Fpso_Slamming_LoadDAO*>& records);

  int _ballastCfull = 0;
  double _betaCexp = 0.0;
  double _cbl = 0.0;
  double _draught = 0.0;
  int _sectionID = 0;
};

}  // namespace MarvaneSpace
