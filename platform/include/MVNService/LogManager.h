#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "MVNService/MVNExport.h"

namespace MarvaneSpace {

// The process logger. Lines go, buffered, to the log file: the path the
// service sets (MVNService::logFilePath) or setLogFilePath gives, else the
// MVN_LOG_FILE environment variable, else "MVNService.log" in the current
// directory. Error lines and shutdown flush the buffer.
//
// The file stays within a size limit (MVNService::logFileLimit or
// setLogFileLimit): a line that would take it past the limit first makes it
// the previous file, its path followed by ".1" (replacing the previous one
// before), and begins a new file. No line is dropped or split; a single line
// longer than the limit makes a file of its own.
//
// Processes may share one path. Lines go out as whole lines appended in one
// write, so they never mix; the size counted is the file's own. A batch is
// written under a shared flock on the file and a roll-over decided under an
// exclusive one, so that one process renames it and the others go on in the
// new file. The last limit's bytes of lines of all of them are always in
// the file and its previous file; the file itself may pass the limit by what
// two processes write at once.
//
// No call waits for the lock longer than the busy timeout of the database:
// past it the batch is written without the lock and the roll-over waits for
// a later batch that has it; until then the lock is tried without waiting.
// When the path cannot be opened again after another process rolled the
// file over (or someone moved it), lines go on to the file open, and the
// path is tried again at most once a second; a path never opened is tried
// so too, its lines meanwhile only handed to the observer.
class MVN_SERVICE_API LogManager {
 public:
  static constexpr std::int64_t kDefaultFileLimit = 64LL << 20;  // bytes
  static constexpr const char* kPreviousFileSuffix = ".1";

  LogManager();
  ~LogManager();
  LogManager(const LogManager&) = delete;
  LogManager& operator=(const LogManager&) = delete;

  void appendMsg(const std::string& text);
  // appendMsg of the pieces joined, without making the joined text first.
  void appendMsg(std::initializer_list<std::string_view> pieces);
  void appendError(const std::string& location, const std::string& message);
  void appendError(int code, const std::string& location, const std::string& message);

  // "" writes no file.
  void setLogFilePath(const std::string& path);
  // In bytes; below 1 the default.
  void setLogFileLimit(std::int64_t bytes);
  // Every line, as written to the file, is also handed to the observer.
  void setLineObserver(std::function<void(const std::string&)> observer);
  void flush();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace MarvaneSpace
