#pragma once

#include "core/OneRowTable.h"

namespace MarvaneSpace {

// The highest numbers the 2D section model has issued so far in the work
// database; the library issues none itself.
class ZEQ_COMMON_API D2_MaxNumberInfoDAO : public OneRowTable<D2_MaxNumberInfoDAO> {
 public:
  D2_MaxNumberInfoDAO();
  ~D2_MaxNumberInfoDAO() override;

  int geometryMaxNumber = -1;
  int holeMaxNumber = 0;
  int panelMaxNumber = 0;
  int paraMaxNumber = 0;
  int plateMaxNumber = 0;
  int sectionMaxNumber = 0;
  int stiffnerMaxNumber = 0;
};

}  // namespace MarvaneSpace
