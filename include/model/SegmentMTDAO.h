#pragma once

#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// One segment of a panel geometry: its kind and its end node. Rows live in the
// work database. The library stores every id-list and reference text as given
// and never reads, checks or follows it.
class ZEQ_COMMON_API SegmentMTDAO : public TableRecord<SegmentMTDAO, subDBDAO> {
 public:
  SegmentMTDAO();
  ~SegmentMTDAO() override;

  std::string _segmentType;
  std::string _endNodeRef;
};

}  // namespace MarvaneSpace
