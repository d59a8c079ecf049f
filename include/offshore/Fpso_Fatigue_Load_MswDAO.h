#pragma once

#include <list>
#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// Two further fatigue load values of a section, held as text. Rows live in the
// work database; the section id is not checked. `name` is not stored: it reads
// "new DAO".
class ZEQ_COMMON_API Fpso_Fatigue_Load_MswDAO : public TableRecord<Fpso_Fatigue_Load_MswDAO, subDBDAO> {
 public:
  Fpso_Fatigue_Load_MswDAO();
  ~Fpso_Fatigue_Load_MswDAO() override;

  // Appends the records whose "CSectionID_61" equals `sectionId` behind what `records` holds.
  static ResultMsg FindBySectionID(int sectionId, std::list<Fpso_Fatigue_Load_MswDAO*>& records);

  std::string _mswCvn;
  std::string _mswCvp;
  int _sectionID = 0;
};

}  // namespace MarvaneSpace
