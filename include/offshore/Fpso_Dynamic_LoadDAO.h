#pragma once

#include <list>
#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// One dynamic load value of a section, held as text, with its draught, job mode,
// order and keys. Rows live in the work database; the section and draught ids
// are not checked. `name` is not stored: it reads "new DAO".
class ZEQ_COMMON_API Fpso_Dynamic_LoadDAO : public TableRecord<Fpso_Dynamic_LoadDAO, subDBDAO> {
 public:
  Fpso_Dynamic_LoadDAO();
  ~Fpso_Dynamic_LoadDAO() override;

  // Appends the records whose "CSectionID_61" equals `sectionId` behind what `records` holds.
  static ResultMsg FindBySectionID(int sectionId, std::list<Fpso_Dynamic_LoadDAO*>& records);

  int _draughtID = 0;
  int _jobmode = 0;
  int _order = 0;
  int _primaryCkey = 0;
  int _secondaryCkey = 0;
  int _sectionID = 0;
  std::string _value;
};

}  // namespace MarvaneSpace
