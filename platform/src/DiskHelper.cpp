/*
 * Tells whether the disk that holds a folder, or would hold it once created, has a given number of
 * KiB free. The folder is made absolute, followed upwards to the nearest path that exists, and
 * measured there. The result starts out with code 1, so success has to be set explicitly, and the
 * other exits carry a message.
 */
#include "MVNService/DiskHelper.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "MVNService/StringHelper.h"

namespace fs = std::filesystem;

namespace MarvaneSpace {

ResultMsg DiskHelper::isDiskEnough(std::string folder, double sizeKiB) {
  ResultMsg result;
  result.code = 1;
  if (std::isnan(sizeKiB)) {
    result.message = "disk space check: the size asked for is not a number";
    return result;
  }
  StringHelper::TrimSpace(folder);
  if (folder.empty()) {
    result.message = "disk space check: no folder given";
    return result;
  }
  std::error_code ec;
  fs::path probe = fs::absolute(folder, ec);
  if (ec) {
    result.message = "disk space check: cannot resolve " + folder + ": " + ec.message();
    return result;
  }
  probe = probe.lexically_normal();
  // A folder about to be created lands on the disk of its nearest existing parent.
  for (;;) {
    std::error_code statusError;
    if (fs::exists(fs::status(probe, statusError))) break;
    const fs::path parent = probe.parent_path();
    // The parent of the root is the root itself, so without this test the loop would not end
    // there. For /data/new/sub with only /data present, the third path tried is /data and the
    // search stops.
    if (parent.empty() || parent == probe) break;
    probe = parent;
  }
  const fs::space_info space = fs::space(probe, ec);
  if (ec || space.available == static_cast<std::uintmax_t>(-1)) {
    result.message = "disk space check: cannot measure free space at " + probe.string() +
                     (ec ? ": " + ec.message() : std::string());
    return result;
  }
  // Compared in double: the size asked for may exceed any integer byte count.
  if (static_cast<double>(space.available) >= sizeKiB * 1024.0) {
    result.code = 0;
    return result;
  }
  result.message = "not enough disk space at " + probe.string() + ": " +
                   std::to_string(space.available / 1024) + " KiB free, " +
                   StringHelper::doubleTostring(sizeKiB) + " KiB needed";
  return result;
}

}  // namespace MarvaneSpace
