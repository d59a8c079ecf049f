#pragma once

#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// The geometry of a longitudinal panel: its start node and its segments. Rows
// live in the work database. The library stores every id-list and reference text
// as given and never reads, checks or follows it.
class ZEQ_COMMON_API GeometryMTDAO : public TableRecord<GeometryMTDAO, subDBDAO> {
 public:
  GeometryMTDAO();
  ~GeometryMTDAO() override;

  std::string _startNodeRef;
  std::string _segmentList;
};

}  // namespace MarvaneSpace
