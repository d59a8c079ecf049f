#pragma once

#include <list>
#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// One fatigue load value of a section, held as text, with its order and keys.
// Rows live in the work database; the section id is not checked. `name` is not
// stored: it reads "new DAO".
class ZEQ_COMMON_API Fpso_Fatigue_LoadDAO : public TableRecord<Fpso_Fatigue_LoadDAO, subDBDAO> {
 public:
  Fpso_Fatigue_LoadDAO();
  ~Fpso_Fatigue_LoadDAO() override;

  // Appends the records whose "CSectionID_61" equals `sectionId` behind what `records` holds.
  static ResultMsg FindBySectionID(int sectionId, std::list<Fpso_Fatigue_LoadDAO*>& records);

  int _order = 0;
  int _primaryCkey = 0;
  int _secondaryCkey = 0;
  int _sectionID = 0;
  std::string _value;
};

}  // namespace MarvaneSpace
