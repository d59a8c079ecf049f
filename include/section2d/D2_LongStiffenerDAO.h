#pragma once

#include <list>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A stiffener of a longitudinal panel (panelID), with the PSM/PMA data it
// refers to (pSMPMAID, pSMPMAType).
class ZEQ_COMMON_API D2_LongStiffenerDAO : public TableRecord<D2_LongStiffenerDAO, subDBDAO> {
 public:
  D2_LongStiffenerDAO();
  ~D2_LongStiffenerDAO() override;

  // Append behind what `records` holds; the list is never cleared.
  static ResultMsg FindByPanelID(int panelId, std::list<D2_LongStiffenerDAO*>& records);
  static ResultMsg FindByPSMPMAID(int psmpmaId, std::list<D2_LongStiffenerDAO*>& records);
  static ResultMsg FindByPSMPMAType(int psmpmaType, std::list<D2_LongStiffenerDAO*>& records);

  // Deletes the panel's stiffeners: at once with `commitFlag` 0, committing the
  // work database (a refused delete still reports its own failure); otherwise
  // the deletion stays pending until its next commit. A failure is logged.
  ResultMsg delAllByPanelID(int panelId, int commitFlag);

  double angle = 0.0;
  double angle2 = 0.0;
  int angleDefineType = 0;
  int appID = 0;
  int backCutout = 0;
  int backEndID = 0;
  double bendReducFactor = 0.0;
  int bucklingType = 0;
  int endFixedForm = 0;
  int foreCutout = 0;
  int foreEndID = 0;
  int gapless = 0;
  int groupNumber = -1;
  double leftSpace = 0.0;
  double length = 0.0;
  int materailID = 0;
  int multilineID = 0;
  int pSMPMAID = 0;
  int pSMPMAType = 0;
  int panelID = 0;
  int point1ID = 0;
  int profileID = 0;
  double rightSpace = 0.0;
  double shearReducFactor = 0.0;
  int side = 0;
  int singleShell = 0;
  double span = 0.0;
  int stiffnerNameNumber = 0;
  int webBackEndID = 0;
  int webForeEndID = 0;
};

}  // namespace MarvaneSpace
