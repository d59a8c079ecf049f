#pragma once

#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// The material library of the model: the ids of its structural steels, as one
// text. Rows live in the work database. The library stores every id-list and
// reference text as given and never reads, checks or follows it.
class ZEQ_COMMON_API MaterialLibraryMTDAO : public TableRecord<MaterialLibraryMTDAO, subDBDAO> {
 public:
  MaterialLibraryMTDAO();
  ~MaterialLibraryMTDAO() override;

  std::string _structuralSteelIDList;
};

}  // namespace MarvaneSpace
