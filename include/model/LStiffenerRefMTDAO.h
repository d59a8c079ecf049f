#pragma once

#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A reference from a transverse stiffener to a longitudinal stiffener: its kind
// and a local id. Rows live in the work database. The library stores every id-
// list and reference text as given and never reads, checks or follows it.
class ZEQ_COMMON_API LStiffenerRefMTDAO : public TableRecord<LStiffenerRefMTDAO, subDBDAO> {
 public:
  LStiffenerRefMTDAO();
  ~LStiffenerRefMTDAO() override;

  std::string _refType;
  std::string _localRefID;
};

}  // namespace MarvaneSpace
