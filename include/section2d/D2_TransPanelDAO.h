#pragma once

#include <list>
#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A transverse panel of a section. Its plates, stiffeners and holes name it
// by id; deleting it removes none of them, nor anything its lists name.
class ZEQ_COMMON_API D2_TransPanelDAO : public TableRecord<D2_TransPanelDAO, subDBDAO> {
 public:
  D2_TransPanelDAO();
  ~D2_TransPanelDAO() override;

  // Append behind what `records` holds; the list is never cleared.
  static ResultMsg FindBySectionID(int sectionId, std::list<D2_TransPanelDAO*>& records);
  static ResultMsg FindByType(int type, std::list<D2_TransPanelDAO*>& records);

  // The id lists held as comma-joined text: getXxx appends the ids of the
  // record's field to `ids`; saveXxx writes `ids` into the field and saves the
  // whole record at once (inserting a new one), the field keeping the text on
  // failure.
  ResultMsg getGeometryIDs(std::list<int>& ids);
  ResultMsg saveGeometryIDs(std::list<int> ids);
  ResultMsg getHoleIDs(std::list<int>& ids);
  ResultMsg saveHoleIDs(std::list<int> ids);
  ResultMsg getLongPanelInIDs(std::list<int>& ids);
  ResultMsg saveLongPanelInIDs(std::list<int> ids);
  ResultMsg getLongPanelOutIDs(std::list<int>& ids);
  ResultMsg saveLongPanelOutIDs(std::list<int> ids);
  ResultMsg getLongStiffenerIDs(std::list<int>& ids);
  ResultMsg saveLongStiffenerIDs(std::list<int> ids);
  ResultMsg getSeamIDs(std::list<int>& ids);
  ResultMsg saveSeamIDs(std::list<int> ids);

  int appID = 0;
  std::string description;
  int geomID = 0;
  std::string geometryIDs;
  std::string longPanelInIDs;
  std::string longPanelOutIDs;
  std::string longStiffenerIDs;
  std::string seamIDs;
  int sectionID = 0;
  std::string shipStructureID;
  int type = 2;
  std::string holeIDs;
};

}  // namespace MarvaneSpace
