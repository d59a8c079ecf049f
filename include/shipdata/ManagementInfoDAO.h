#pragma once

#include <string>

#include "core/OneRowTable.h"

namespace MarvaneSpace {

// The ship's IMO and QRT numbers, operation area type, navigation area and
// segment. One row per work database. The texts are stored as given, never
// looked up in their dictionaries.
class ZEQ_COMMON_API ManagementInfoDAO : public OneRowTable<ManagementInfoDAO> {
 public:
  ManagementInfoDAO();
  ~ManagementInfoDAO() override;

  int iMONo = 0;
  int qRTNo = 0;
  std::string operAreaType;
  std::string navArea;
  std::string segment;
};

}  // namespace MarvaneSpace
