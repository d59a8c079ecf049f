#pragma once

#include <list>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A plate of a longitudinal panel (panelID).
class ZEQ_COMMON_API D2_LongPlateDAO : public TableRecord<D2_LongPlateDAO, subDBDAO> {
 public:
  D2_LongPlateDAO();
  ~D2_LongPlateDAO() override;

  // Appends behind what `records` holds; the list is never cleared.
  static ResultMsg FindByPanelID(int panelId, std::list<D2_LongPlateDAO*>& records);

  // Deletes the panel's plates: at once with `commitFlag` 0, committing the work
  // database (a refused delete still reports its own failure); otherwise the
  // deletion stays pending until its next commit. A failure is logged.
  ResultMsg delAllByPanelID(int panelId, int commitFlag);

  int appID = 0;
  double bendReducFactor = 0.0;
  double lengthEnd = 0.0;
  double lengthStart = 0.0;
  int materailID = 0;
  int panelID = 0;
  int ruleID = 0;
  double shearReducFactor = 0.0;
  double thickness = 0.0;
  double width = 0.0;
};

}  // namespace MarvaneSpace
