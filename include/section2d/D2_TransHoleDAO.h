#pragma once

#include <list>
#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A hole of a transverse panel (transPanelID). A new hole is named "new DAO"
// and stores that name unless the caller gives another.
class ZEQ_COMMON_API D2_TransHoleDAO : public TableRecord<D2_TransHoleDAO, subDBDAO> {
 public:
  D2_TransHoleDAO();
  ~D2_TransHoleDAO() override;

  // Append behind what `records` holds; the list is never cleared.
  static ResultMsg FindByAppID(int appId, std::list<D2_TransHoleDAO*>& records);
  static ResultMsg FindByPolygonID(int polygonId, std::list<D2_TransHoleDAO*>& records);
  static ResultMsg FindByTransPanelID(int transPanelId, std::list<D2_TransHoleDAO*>& records);

  // The longitudinal panels, held as comma-joined text: getlongPanelIDs
  // appends the ids of the record's field to `ids`; savelongPanelIDs writes
  // `ids` into the field and saves the whole record at once (inserting a new
  // one), the field keeping the text on failure.
  ResultMsg getlongPanelIDs(std::list<int>& ids);
  ResultMsg savelongPanelIDs(std::list<int> ids);

  // Deletes the transverse panel's holes: at once with `commitFlag` 0,
  // committing the work database (a refused delete still reports its own
  // failure); otherwise the deletion stays pending until its next commit. A
  // failure is logged.
  ResultMsg delAllByTransPanelID(int transPanelId, int commitFlag);

  int appID = 0;
  double height = 0.0;
  int holeType = 0;
  int isTemplate = 0;
  int locationType = 0;
  double locationX = 0.0;
  double locationY = 0.0;
  std::string longPanelIDs;
  int nameNumber = 0;
  int polygonID = 0;
  double radius1 = 0.0;
  double radius2 = 0.0;
  double rotateAngle = 0.0;
  int transPanelID = 0;
  double width = 0.0;
  double xO = 0.0;
  double xOffset = 0.0;
  double yO = 0.0;
  double yOffset = 0.0;
};

}  // namespace MarvaneSpace
