#pragma once

#include <string>
#include <vector>

namespace MarvaneSpace {

// What a file holds, read over a connection of its own: it sees only what
// was committed, whatever the library's sessions hold pending.
struct StoredFile {
  // PRAGMA integrity_check's answer ("ok"), or the reason the file could not be read.
  static std::string integrity(const std::string& path);
  // Every row of the statements of `sql`, each value as text ("NULL" for a null) joined by "|",
  // one row per entry; a failure is the last entry, "error: " and the reason.
  static std::vector<std::string> rows(const std::string& path, const std::string& sql);
  // The file's bytes; "" when it cannot be read.
  static std::string bytes(const std::string& path);
  static void write(const std::string& path, const std::string& bytes);
};

}  // namespace MarvaneSpace
