#pragma once

#include <list>
#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A hatch coaming of a 2D section, on the deck that deckID names.
// selectedGeomIDs is plain text, stored as given.
class ZEQ_COMMON_API D2_HatchCoamDAO : public TableRecord<D2_HatchCoamDAO, subDBDAO> {
 public:
  D2_HatchCoamDAO();
  ~D2_HatchCoamDAO() override;

  // Each appends the records whose key column ("CDeckID_42", "CParaID_42",
  // "CSectionID_42" in turn) equals its argument; the list is never cleared.
  static ResultMsg FindByDeckID(int deckId, std::list<D2_HatchCoamDAO*>& records);
  static ResultMsg FindByParaID(int paraId, std::list<D2_HatchCoamDAO*>& records);
  static ResultMsg FindBySectionID(int sectionId, std::list<D2_HatchCoamDAO*>& records);

  // The ids of the panels ("CPanelIDs_43"): appended to `ids`, and written and
  // saved at once (inserting a new record).
  ResultMsg getPanelIDs(std::list<int>& ids);
  ResultMsg savePanelIDs(std::list<int> ids);

  double b_co = 0.0;
  double btop = 0.0;
  int deckID = 0;
  double h_co = 0.0;
  std::string panelIDs;
  int paraID = 0;
  int sectionID = 0;
  std::string selectedGeomIDs;
  int selectedType = 0;
};

}  // namespace MarvaneSpace
