#include "MVNService/FileHelper.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace MarvaneSpace {

bool FileHelper::isFileExists(std::string path) {
  if (path.empty()) return false;
  std::error_code ec;
  const auto status = fs::status(path, ec);
  return !ec && fs::exists(status) && !fs::is_directory(status);
}

int FileHelper::copyFile(std::string from, std::string to) {
  if (from.empty() || to.empty()) return 1;
  std::error_code ec;
  if (!fs::is_regular_file(fs::status(from, ec))) return 1;
  // copy_file refuses a file onto itself; the target already holds the content.
  if (fs::equivalent(from, to, ec)) return 0;
  ec.clear();
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
  return ec ? 1 : 0;
}

int FileHelper::delFile(std::string path) {
  if (path.empty()) return 1;
  std::error_code ec;
  // fs::remove would also take an empty folder, which is not this function's job.
  const auto status = fs::symlink_status(path, ec);
  if (ec || !fs::exists(status) || fs::is_directory(status)) return 1;
  return fs::remove(path, ec) && !ec ? 0 : 1;
}

}  // namespace MarvaneSpace
