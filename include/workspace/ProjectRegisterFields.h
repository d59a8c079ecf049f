#pragma once

#include <string>

#include "core/Export.h"

namespace MarvaneSpace {

// What a project and its row in the register of opened projects both hold,
// in this order: folder, file name, the three time texts (format 2:
// year-month-day-hour-minute-second) and the creation, edit and open dates.
// The two records copy it one to one.
struct ZEQ_COMMON_API ProjectRegisterFields {
  std::string FolderPath = " ";
  std::string ProjectFileName;
  std::string OpenTime;
  std::string CreateTime;
  std::string UpdateTime;
  int CreateYear = 0;
  int CreateMonth = 0;
  int CreateDay = 0;
  int CreateHour = 0;
  int CreateMin = 0;
  int CreateSec = 0;
  int EditYear = 0;
  int EditMonth = 0;
  int EditDay = 0;
  int EditHour = 0;
  int EditMin = 0;
  int EditSec = 0;
  int OpenYear = 0;
  int OpenMonth = 0;
  int OpenDay = 0;
  int OpenHour = 0;
  int OpenMin = 0;
  int OpenSec = 0;
};

}  // namespace MarvaneSpace
