#pragma once

#include <list>
#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A longitudinal panel of a section. Its plates, stiffeners and holes name
// it by id; deleting it removes none of them.
class ZEQ_COMMON_API D2_LongPanelDAO : public TableRecord<D2_LongPanelDAO, subDBDAO> {
 public:
  D2_LongPanelDAO();
  ~D2_LongPanelDAO() override;

  // Append behind what `records` holds; the list is never cleared.
  static ResultMsg FindBySectionID(int sectionId, std::list<D2_LongPanelDAO*>& records);
  static ResultMsg FindByType(int type, std::list<D2_LongPanelDAO*>& records);

  // Deletes the panels of the section and commits the work database at once,
  // with every change pending there. A refused delete reports its own
  // failure although the commit runs; a failure is logged.
  static ResultMsg DeleteAllPanelBySection(int sectionId);

  // The lists held as comma-joined text (the panels in and out, and the panel
  // types of the segments): getXxx appends the numbers of the record's field
  // to `ids`; saveXxx writes `ids` into the field and saves the whole record
  // at once (inserting a new one), the field keeping the text on failure.
  ResultMsg getInLongPanelIDs(std::list<int>& ids);
  ResultMsg saveInLongPanelIDs(std::list<int> ids);
  ResultMsg getOutLongPanelIDs(std::list<int>& ids);
  ResultMsg saveOutLongPanelIDs(std::list<int> ids);
  ResultMsg getSegmentsPanelTypes(std::list<int>& ids);
  ResultMsg saveSegmentsPanelTypes(std::list<int> ids);

  int appID = 0;
  std::string description;
  int geomID = 0;
  std::string inLongPanelIDs;
  std::string outLongPanelIDs;
  int sectionID = 0;
  std::string segmentsPanelTypes;
  std::string shipStructureID;
  int type = 1;
};

}  // namespace MarvaneSpace
