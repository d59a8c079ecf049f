#pragma once

#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// The section library of the model: the ids of its bars, as one text. Rows live
// in the work database. The library stores every id-list and reference text as
// given and never reads, checks or follows it.
class ZEQ_COMMON_API SectionLibraryMTDAO : public TableRecord<SectionLibraryMTDAO, subDBDAO> {
 public:
  SectionLibraryMTDAO();
  ~SectionLibraryMTDAO() override;

  std::string _barIDList;
};

}  // namespace MarvaneSpace
