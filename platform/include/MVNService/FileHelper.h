#pragma once

#include <string>

#include "MVNService/MVNExport.h"

namespace MarvaneSpace {

class MVN_SERVICE_API FileHelper {
 public:
  // True for an existing file that is not a folder.
  static bool isFileExists(std::string path);
  // Copies a file, replacing `to`; 0 on success.
  static int copyFile(std::string from, std::string to);
  // Removes a file; 0 on success, nonzero when it could not be removed or is missing.
  static int delFile(std::string path);
};

}  // namespace MarvaneSpace
