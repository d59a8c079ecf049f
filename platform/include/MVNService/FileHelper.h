#pragma once

#include <string>

#include "MVNService/MVNExport.h"
#include "MVNService/PlatformTypes.h"

namespace MarvaneSpace {

class MVN_SERVICE_API FileHelper {
 public:
  // True for an existing file that is not a folder.
  static bool isFileExists(std::string path);
  // Copies a file, replacing `to`; 0 on success.
  static int copyFile(std::string from, std::string to);
  // Removes a file; 0 on success, nonzero when it could not be removed or is missing.
  static int delFile(std::string path);

  // Whether `path` can name a database file of this platform: no NUL byte,
  // no name in it longer than the file system takes (255 bytes), a file
  // name that leaves room for the names storage makes beside the file
  // (its journal, the staging name of a new file), and a full path within
  // the length SQLite takes. The message of a refusal names the limit.
  static ResultMsg checkDatabasePath(std::string path);
  // Copies the database file `from` to `to` as its last committed state,
  // read through SQLite on a connection of its own: changes pending in any
  // connection are left out, a hot journal left by a killed writer is
  // rolled back first, and a file another connection holds locked past
  // the busy timeout fails. The copy is written under a temporary name
  // beside `to` and renamed only when complete; on failure nothing is
  // left. A `to` that is a symbolic link, or the file `from` itself, is
  // refused. An existing file is replaced under its exclusive lock: its hot
  // journal is rolled back into it first, and while another connection
  // holds or writes it past the busy timeout the copy fails with "locked".
  // No journal is left beside the copy.
  static ResultMsg copyDatabaseFile(std::string from, std::string to);
  // True when `path` holds a whole SQLite database: an intact header and
  // every page the header counts.
  static bool isCompleteDatabaseFile(std::string path);
};

}  // namespace MarvaneSpace
