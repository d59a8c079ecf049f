#pragma once

#include <list>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A plate of a transverse panel (panelID).
class ZEQ_COMMON_API D2_TransPlateDAO : public TableRecord<D2_TransPlateDAO, subDBDAO> {
 public:
  D2_TransPlateDAO();
  ~D2_TransPlateDAO() override;

  // Appends behind what `records` holds; the list is never cleared.
  static ResultMsg FindByPanelID(int panelId, std::list<D2_TransPlateDAO*>& records);

  // Deletes the panel's plates: at once with `commitFlag` 0, committing the work
  // database (a refused delete still reports its own failure); otherwise the
  // deletion stays pending until its next commit. A failure is logged.
  ResultMsg delAllByPanelID(int panelId, int commitFlag);

  int appID = 0;
  double bendReduceFactor = 0.0;
  int materailID = 0;
  int panelID = 0;
  double shearReduceFactor = 0.0;
  double thickness = 0.0;
  int geomID = 0;
  int ruleID = 0;
};

}  // namespace MarvaneSpace
