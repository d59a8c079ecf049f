#pragma once

#include <string>
#include <vector>

#include "MVNService/MVNExport.h"

namespace MarvaneSpace {

class MVN_SERVICE_API FolderHelper {
 public:
  static bool FolderExists(std::string path);
  // Rewrites a folder path, in place, as an absolute path without ".", ".."
  // or doubled separators and with symbolic links resolved where the folder
  // exists, ending in "/", so that a name can be appended directly. Applied
  // twice it changes nothing; every written form of one folder gives the
  // same text. Blank text becomes ""; text holding a NUL byte is only trimmed.
  static void folderPathStrNormalize(std::string& path);
  // -1 on failure, 1 when the folder already existed, 0 when it was created
  // (with any missing parents).
  static int createDirFolder(std::string path);
  // Removes the folder with everything in it; 0 on success. The path is
  // resolved first ("A/./" is A, "A/.." the folder holding A); a symbolic
  // link named last ("link", "link/", "link/.") is removed as a link and
  // what it points to is kept. Refused (nonzero) before anything is removed:
  // a path with a NUL byte, and a folder that is or holds the root, the
  // current folder, a database file open in this process or the folder
  // holding one, whatever name reaches them (a bind mount, a hard link), or
  // that is or holds the root of a mount; also when part of the tree cannot
  // be read.
  static int DelDir(std::string& path);
  // Names (without path) of the files directly in `folder`, sorted.
  static std::vector<std::string> FilesInFolder(std::string folder);
  // Appends the normalised paths of all folders below `folder`, at every depth, sorted.
  static void SubFolderPathsR(std::string folder, std::vector<std::string>& paths);
};

}  // namespace MarvaneSpace
