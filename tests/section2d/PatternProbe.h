#pragma once

#include <list>
#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A table of these tests only, declared as the tables of the 2D section
// model declare theirs: geometry-like keys read back by ordered finders
// (whose lists name "Cindex_14" where the stored column is "CIndex_14"), and
// a delete by panel.
class PatternProbeDAO : public TableRecord<PatternProbeDAO, subDBDAO> {
 public:
  PatternProbeDAO();
  ~PatternProbeDAO() override;

  // By section, parent and index.
  static ResultMsg FindAll(std::list<PatternProbeDAO*>& records);
  // One section's rows by parent and index.
  static ResultMsg FindBySecctionID(int secctionID, std::list<PatternProbeDAO*>& records);
  ResultMsg delAllByPanelID(int panelID, int commitFlag);

  int index = -1;
  std::string note;
  int panelID = 0;
  int parentGeomID = -1;
  int secctionID = -1;
};

constexpr const char* kPatternProbeTable = "T_PatternProbe_14";

}  // namespace MarvaneSpace
