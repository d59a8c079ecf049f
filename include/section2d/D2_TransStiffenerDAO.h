#pragma once

#include <list>
#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A stiffener of a transverse panel (panelID). geomIDs is plain text, stored
// as the caller gives it.
class ZEQ_COMMON_API D2_TransStiffenerDAO : public TableRecord<D2_TransStiffenerDAO, subDBDAO> {
 public:
  D2_TransStiffenerDAO();
  ~D2_TransStiffenerDAO() override;

  // Appends behind what `records` holds; the list is never cleared.
  static ResultMsg FindByPanelID(int panelId, std::list<D2_TransStiffenerDAO*>& records);

  // Deletes the panel's stiffeners: at once with `commitFlag` 0, committing the
  // work database (a refused delete still reports its own failure); otherwise
  // the deletion stays pending until its next commit. A failure is logged.
  ResultMsg delAllByPanelID(int panelId, int commitFlag);

  double angle = 0.0;
  double angle1 = 0.0;
  double angle2 = 0.0;
  int appID = 0;
  int backEndID = 0;
  double bendReducFactor = 0.0;
  int bucklingType = 0;
  int foreEndID = 0;
  int geomID = 0;
  std::string geomIDs;
  int groupNumber = 0;
  int holeID = 0;
  double leftSpace = 0.0;
  int longPanelID1 = 0;
  int longPanelID2 = 0;
  int longStifferID1 = 0;
  int longStifferID2 = 0;
  int materailID = 0;
  int panelID = 0;
  int polygonID = 0;
  int profileID = 0;
  double rightSpace = 0.0;
  double shearReducFactor = 0.0;
  int side = 0;
  int singleShell = 0;
  double span = 0.0;
  int stiffenerType = 0;
  int stiffnerNameNumber = 0;
  std::string transStiffenerStyle;
  int transStifferID1 = 0;
  int transStifferID2 = 0;
  int webBackEndID = 0;
  double webDirX = 0.0;
  double webDirY = 0.0;
  double webDirZ = 0.0;
  int webForeEndID = 0;
};

}  // namespace MarvaneSpace
