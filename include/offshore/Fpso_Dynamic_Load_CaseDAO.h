#pragma once

#include <list>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// Whether one dynamic load case of a section, for a draught and a job mode, is
// enabled. Rows live in the work database; the section and draught ids are not
// checked. `name` is not stored: it reads "new DAO".
class ZEQ_COMMON_API Fpso_Dynamic_Load_CaseDAO : public TableRecord<Fpso_Dynamic_Load_CaseDAO, subDBDAO> {
 public:
  Fpso_Dynamic_Load_CaseDAO();
  ~Fpso_Dynamic_Load_CaseDAO() override;

  // Appends the records whose "CSectionID_61" equals `sectionId` behind what `records` holds.
  static ResultMsg FindBySectionID(int sectionId, std::list<Fpso_Dynamic_Load_CaseDAO*>& records);

  int _draughtID = 0;
  int _enabled = 0;
  int _jobmode = 0;
  int _sectionID = 0;
};

}  // namespace MarvaneSpace
