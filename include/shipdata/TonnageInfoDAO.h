#pragma once

#include "core/OneRowTable.h"

namespace MarvaneSpace {

// The ship's gross and net tonnage. One row per work database. FindAll is the
// only finder.
class ZEQ_COMMON_API TonnageInfoDAO : public OneRowTable<TonnageInfoDAO> {
 public:
  TonnageInfoDAO();
  ~TonnageInfoDAO() override;

  static ResultMsg FindByID(int id, TonnageInfoDAO*& record) = delete;

  double grossTon = 0.0;
  double netTon = 0.0;
};

}  // namespace MarvaneSpace
