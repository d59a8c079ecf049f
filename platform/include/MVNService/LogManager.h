#pragma once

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
class MVN_SERVICE_API LogManager {
 public:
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
  // Every line, as written to the file, is also handed to the observer.
  void setLineObserver(std::function<void(const std::string&)> observer);
  void flush();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace MarvaneSpace
