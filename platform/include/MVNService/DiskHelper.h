#pragma once

#include <string>

#include "MVNService/MVNExport.h"
#include "MVNService/PlatformTypes.h"

namespace MarvaneSpace {

class MVN_SERVICE_API DiskHelper {
 public:
  // Code 0 when the disk holding `folder` (or its nearest existing parent,
  // for a folder not yet created) has at least `sizeKiB` KiB free; code 1
  // with the free space in the message otherwise, or when it cannot be measured.
  static ResultMsg isDiskEnough(std::string folder, double sizeKiB);
};

}  // namespace MarvaneSpace
