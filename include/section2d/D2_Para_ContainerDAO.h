#pragma once

#include <list>
#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A parametric container of a 2D section; containerNumber, y and z are text.
class ZEQ_COMMON_API D2_Para_ContainerDAO : public TableRecord<D2_Para_ContainerDAO, subDBDAO> {
 public:
  D2_Para_ContainerDAO();
  ~D2_Para_ContainerDAO() override;

  // Each appends the records whose key column ("CParaID_49", "CSectionID_49" in
  // turn) equals its argument; the list is never cleared.
  static ResultMsg FindByParaID(int paraId, std::list<D2_Para_ContainerDAO*>& records);
  static ResultMsg FindBySectionID(int sectionId, std::list<D2_Para_ContainerDAO*>& records);

  // The ids of the panels ("CPanelIDs_49"): appended to `ids`, and written and
  // saved at once (inserting a new record).
  ResultMsg getPanelIDs(std::list<int>& ids);
  ResultMsg savePanelIDs(std::list<int> ids);

  double b1 = 0.0;
  double btop = 0.0;
  std::string containerNumber;
  double h1 = 0.0;
  double h2 = 0.0;
  std::string panelIDs;
  int paraID = 0;
  int sectionID = 0;
  std::string y;
  std::string z;
};

}  // namespace MarvaneSpace
