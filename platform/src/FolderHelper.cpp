#include "MVNService/FolderHelper.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "MVNService/StringHelper.h"
#include "SessionCore.h"

namespace fs = std::filesystem;

namespace MarvaneSpace {

namespace {

// The folder `path` names, resolved as the system resolves it, except that
// a symbolic link named last is kept as the link: "A/./" is A, "A/.." the
// folder holding A, "link/." the link. Empty when nothing is there.
fs::path folderNamed(std::string text) {
  for (;;) {
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    if (text.size() > 2 && text.compare(text.size() - 2, 2, "/.") == 0) text.resize(text.size() - 2);
    else break;
  }
  const fs::path given(text);
  std::error_code ec;
  const fs::path last = given.filename();
  if (last.empty() || last == "." || last == "..") {
    const fs::path resolved = fs::canonical(given, ec);
    return ec ? fs::path() : resolved;
  }
  const fs::path parent = fs::canonical(fs::absolute(given, ec).parent_path(), ec);
  return ec ? fs::path() : parent / last;
}

// Whether the tree at `folder` may go as a whole: neither it nor anything in
// it is the root, the current folder or an open database's file or folder,
// under whatever name reaches them, and no mount begins in it, through which
// the removal would leave the folder named. All is read before anything is
// removed; what cannot be read stays.
bool mayRemoveTree(const fs::path& folder) {
  std::vector<FileKey> kept = openDatabaseKeys();
  for (const char* always : {"/", "."}) {
    FileStatus status;
    if (!statusOf(always, status)) return false;
    kept.push_back(status.key);
  }
  FileStatus top;
  FileStatus parent;
  if (!statusOf(folder.string(), top) || !top.folder || !statusOf(folder.parent_path().string(), parent) ||
      parent.key.device != top.key.device) {
    return false;
  }
  const auto mayGo = [&](const FileStatus& entry) {
    return !entry.mountRoot && entry.key.device == top.key.device &&
           std::find(kept.begin(), kept.end(), entry.key) == kept.end();
  };
  if (!mayGo(top)) return false;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    FileStatus entry;
    if (!statusOf(it->path().string(), entry) || !mayGo(entry)) return false;
  }
  return !ec;
}

}  // namespace

bool FolderHelper::FolderExists(std::string path) {
  if (path.empty()) return false;
  std::error_code ec;
  return fs::is_directory(path, ec);
}

void FolderHelper::folderPathStrNormalize(std::string& path) {
  StringHelper::TrimSpace(path);
  // The system would read such a path only up to the NUL: resolving it
  // would hide the byte and name another folder.
  if (path.empty() || path.find('\0') != std::string::npos) return;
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
  // A NUL byte would cut the path short at the system call.
  if (path.empty() || path.find('\0') != std::string::npos) return 1;
  const fs::path target = folderNamed(path);
  if (target.empty()) return 1;
  std::error_code ec;
  const auto status = fs::symlink_status(target, ec);
  if (fs::is_symlink(status)) {
    // A link to a folder loses only the link, never the files behind it.
    if (!fs::is_directory(target, ec)) return 1;
    return fs::remove(target, ec) && !ec ? 0 : 1;
  }
  if (!fs::is_directory(status) || !mayRemoveTree(target)) return 1;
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
