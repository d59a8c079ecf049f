#pragma once

#include <list>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A hole of a longitudinal panel (longPanelID, -1 for none).
class ZEQ_COMMON_API D2_LongHoleDAO : public TableRecord<D2_LongHoleDAO, subDBDAO> {
 public:
  D2_LongHoleDAO();
  ~D2_LongHoleDAO() override;

  // Appends behind what `records` holds; the list is never cleared.
  static ResultMsg FindByLongPanelID(int longPanelId, std::list<D2_LongHoleDAO*>& records);

  // Deletes the panel's holes: at once with `commitFlag` 0, committing the work
  // database (a refused delete still reports its own failure); otherwise the
  // deletion stays pending until its next commit. A failure is logged.
  ResultMsg delAllByLongPanelID(int longPanelId, int commitFlag);

  int appID = 0;
  double endPos = 0.0;
  double holeWidth = 0.0;
  int isWatertight = 1;
  int longPanelID = -1;
  int nameNumber = 0;
  double startPos = 0.0;
};

}  // namespace MarvaneSpace
