#pragma once

#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A reference to a stretch of a longitudinal panel: the panel and a start and an
// end on it. Rows live in the work database. The library stores every id-list
// and reference text as given and never reads, checks or follows it.
class ZEQ_COMMON_API LPanelRefMTDAO : public TableRecord<LPanelRefMTDAO, subDBDAO> {
 public:
  LPanelRefMTDAO();
  ~LPanelRefMTDAO() override;

  std::string _iDRef;
  double _start = 0.0;
  double _end = 0.0;
};

}  // namespace MarvaneSpace
