#pragma once

#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A seam of a transverse panel: its GUID and its start and end nodes. Rows live
// in the work database. The library stores every id-list and reference text as
// given and never reads, checks or follows it.
class ZEQ_COMMON_API SeamOfTPanelMTDAO : public TableRecord<SeamOfTPanelMTDAO, subDBDAO> {
 public:
  SeamOfTPanelMTDAO();
  ~SeamOfTPanelMTDAO() override;

  std::string _guid;
  std::string _startNodeRef;
  std::string _endNodeRef;
};

}  // namespace MarvaneSpace
