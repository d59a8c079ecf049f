#pragma once

#include <list>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// The impact load value of a section. Rows live in the work database; the
// section id is not checked. `name` is not stored: it reads "new DAO".
class ZEQ_COMMON_API Fpso_Impact_LoadDAO : public TableRecord<Fpso_Impact_LoadDAO, subDBDAO> {
 public:
  Fpso_Impact_LoadDAO();
  ~Fpso_Impact_LoadDAO() override;

  // Appends the records whose "CSectionID_61" equals `sectionId` behind what `records` holds.
  static ResultMsg FindBySectionID(int sectionId, std::list<Fpso_Impact_LoadDAO*>& records);

  double _betaCexp = 0.0;
  int _sectionID = 0;
};

}  // namespace MarvaneSpace
