#pragma once

#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// An outer contour of a transverse panel: the ids of its longitudinal-panel
// references. Rows live in the work database. The library stores every id-list
// and reference text as given and never reads, checks or follows it.
class ZEQ_COMMON_API OuterContourMTDAO : public TableRecord<OuterContourMTDAO, subDBDAO> {
 public:
  OuterContourMTDAO();
  ~OuterContourMTDAO() override;

  std::string _lPanelRefIDList;
};

}  // namespace MarvaneSpace
