#pragma once

#include "core/OneRowTable.h"

namespace MarvaneSpace {

// The draught check flag. One row per work database.
class ZEQ_COMMON_API DraughtCheckInfoDAO : public OneRowTable<DraughtCheckInfoDAO> {
 public:
  DraughtCheckInfoDAO();
  ~DraughtCheckInfoDAO() override;

  int checkFlag = 0;
};

}  // namespace MarvaneSpace
