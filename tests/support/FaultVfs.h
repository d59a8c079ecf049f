#pragma once

#include <functional>
#include <string>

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
  // Lock: a lock taken on a file, failing as a lock the file system
  // refuses. MovedCheck: the check whether a file still has its name
  // (SQLite's "has moved" file control), which a replacement makes under the
  // old file's lock just before the rename; failing, it says the file moved.
  enum class Call { Write, Sync, Open, Lock, MovedCheck };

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
    // With it, only the file of exactly that name is watched.
    bool wholeName = false;
    // When set, the planned call runs it and then goes on unfailed: the
    // moment for a test to act from outside, with storage at that step.
    std::function<void()> act;
  };

  static void install();
  static void arm(const Plan& plan);
  // Stops failing; returns the number of faults injected since arm().
  static int disarm();
  static int injected();
  // Calls of the planned kind on the watched files since arm(), failed or not.
  static int calls();

  static const char* callName(Call call);
};

}  // namespace MarvaneSpace
