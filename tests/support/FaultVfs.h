#pragma once

#include <string>
#include <vector>

namespace MarvaneSpace {

// A shim over SQLite's default file system that fails chosen calls, so that
// tests can see what storage does when the disk lets it down. Calls of one
// kind on the watched files are counted from 1 after arm(); the call with
// the planned number fails, and with `persistent` every later one too.
// install() makes the shim the process's default, so every connection opened
// afterwards goes through it, the library's included (it links the same
// shared SQLite). Not thread-safe; a forked child inherits the plan.
class FaultVfs {
 public:
  enum class Call { Write, Sync, Open };

  struct Plan {
    Call call = Call::Write;
    int nth = 1;
    bool persistent = false;
    // A failing write stores half of its bytes and reports a full disk
    // instead of an I/O error.
    bool diskFull = false;
    // Only files whose full name starts with it are watched ("" watches all);
    // a database's journal shares its name.
    std::string pathPrefix;
  };

  static void install();
  static void arm(const Plan& plan);
  // Stops failing; returns the number of faults injected since arm().
  static int disarm();
  static int injected();

  static const char* callName(Call call);
};

// What a file holds, read over a connection of its own.
struct StoredFile {
  // PRAGMA integrity_check's answer ("ok"), or the reason the file could not be read.
  static std::string integrity(const std::string& path);
  // Every row of `sql`, each value as text ("NULL" for a null), one row per entry.
  static std::vector<std::string> rows(const std::string& path, const std::string& sql);
  // The file's bytes; "" when it cannot be read.
  static std::string bytes(const std::string& path);
  static void write(const std::string& path, const std::string& bytes);
};

}  // namespace MarvaneSpace
