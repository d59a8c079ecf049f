#include "MVNService/FolderHelper.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "MVNService/StringHelper.h"

namespace fs = std::filesystem;

namespace MarvaneSpace {

namespace {

// Trailing separators make the filesystem calls follow a symbolic link named
// last; without them such a link is handled as the link itself.
fs::path withoutTrailingSeparators(std::string text) {
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return fs::path(text);
}

}  // namespace

bool FolderHelper::FolderExists(std::string path) {
  if (path.empty()) return false;
  std::error_code ec;
  return fs::is_directory(path, ec);
}

void FolderHelper::folderPathStrNormalize(std::string& path) {
  StringHelper::TrimSpace(path);
  if (path.empty()) return;
  std::error_code ec;
  fs::path absolutePath = fs::absolute(path, ec);
  if (ec) absolutePath = fs::path(path);
  fs::path normal = fs::weakly_canonical(absolutePath, ec);
  if (ec) normal = absolutePath.lexically_normal();
  std::string text = normal.string();
  while (!text.empty() && text.back() == '/') text.pop_back();
  text += '/';
  path = std::move(text);
}

int FolderHelper::createDirFolder(std::string path) {
  if (path.empty()) return -1;
  std::error_code ec;
  const auto status = fs::status(path, ec);
  if (fs::is_directory(status)) return 1;
  if (fs::exists(status)) return -1;
  fs::create_directories(path, ec);
  // Checked afterwards: create_directories may report false for a path
  // ending in a separator, or when another process made it meanwhile.
  if (ec) return -1;
  return fs::is_directory(path, ec) ? 0 : -1;
}

int FolderHelper::DelDir(std::string& path) {
  if (path.empty()) return 1;
  // Never wipe a whole file system because of an empty variable upstream.
  std::string resolved = path;
  folderPathStrNormalize(resolved);
  if (resolved == "/") return 1;
  const fs::path target = withoutTrailingSeparators(path);
  std::error_code ec;
  if (!fs::is_directory(target, ec)) return 1;
  // A symbolic link to a folder loses only the link, never the files behind it.
  fs::remove_all(target, ec);
  return ec ? 1 : 0;
}

std::vector<std::string> FolderHelper::FilesInFolder(std::string folder) {
  std::vector<std::string> names;
  if (folder.empty()) return names;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (it->is_regular_file(typeError)) names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

void FolderHelper::SubFolderPathsR(std::string folder, std::vector<std::string>& paths) {
  folderPathStrNormalize(folder);
  if (folder.empty()) return;
  std::vector<std::string> found;
  std::error_code ec;
  // The root is canonical and symbolic links are not entered, so every path
  // below it is canonical too and needs no further resolving.
  for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied,
                                           ec),
       end;
       !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (it->is_directory(typeError) && !it->is_symlink(typeError)) {
      found.push_back(it->path().string() + "/");
    }
  }
  std::sort(found.begin(), found.end());
  paths.insert(paths.end(), found.begin(), found.end());
}

}  // namespace MarvaneSpace
