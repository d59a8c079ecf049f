#pragma once

#include <string>

#include "core/OneRowTable.h"

namespace MarvaneSpace {

// The ship's main engine and number of propellers. One row per work database.
// FindAll is the only finder.
class ZEQ_COMMON_API EnginesInfoDAO : public OneRowTable<EnginesInfoDAO> {
 public:
  EnginesInfoDAO();
  ~EnginesInfoDAO() override;

  static ResultMsg FindByID(int id, EnginesInfoDAO*& record) = delete;

  std::string mainEngine;
  int propellerNum = 0;
};

}  // namespace MarvaneSpace
