#pragma once

#include "core/subDBDAO.h"

namespace MarvaneSpace {

// Base of the rule-check records that belong to a 2D section; they keep the
// owner's id in their own "CSectionID_2" column.
class ZEQ_COMMON_API SectionChildDAO : public subDBDAO {
 public:
  SectionChildDAO();
  ~SectionChildDAO() override;

  // Deletes every row of the table whose "CSectionID_2" equals `sectionId`.
  virtual ResultMsg delAllBySectionID(int sectionId, int commitFlag);

  int sectionID;  // declared owner; never stored
};

}  // namespace MarvaneSpace
