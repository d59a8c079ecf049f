#include "MVNService/LogManager.h"

#include <sys/stat.h>
#include <sys/time.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>

namespace MarvaneSpace {

struct LogManager::Impl {
  std::mutex mutex;
  std::FILE* file = nullptr;
  bool pathChosen = false;
  std::string path;
  std::int64_t limit = kDefaultFileLimit;
  std::int64_t size = 0;  // of the open file, as this process has written it
  std::function<void(const std::string&)> observer;
  std::time_t stampSecond = -1;
  char stamp[32] = {};
  std::string line;

  void choosePath() {
    if (pathChosen) return;
    const char* fromEnvironment = std::getenv("MVN_LOG_FILE");
    path = fromEnvironment ? fromEnvironment : "MVNService.log";
    pathChosen = true;
  }

  void close() {
    if (file) std::fclose(file);
    file = nullptr;
  }

  // The time prefix is formatted once a second; only the microseconds change per line.
  void beginLine(const char* kind) {
    timeval now{};
    gettimeofday(&now, nullptr);
    if (now.tv_sec != stampSecond) {
      std::tm local{};
      localtime_r(&now.tv_sec, &local);
      std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
      stampSecond = now.tv_sec;
    }
    char micros[] = ".000000 ";
    long rest = static_cast<long>(now.tv_usec);
    for (std::size_t digit = 6; digit > 0; --digit, rest /= 10) micros[digit] = static_cast<char>('0' + rest % 10);
    line.assign(stamp);
    line.append(micros, sizeof micros - 1);
    line += kind;
  }

  // Out of line, so that writing a line stays small.
  [[gnu::cold, gnu::noinline]] void open() {
    file = std::fopen(path.c_str(), "ab");
    if (!file) {
      path.clear();  // an unwritable log must not fail every line
      return;
    }
    std::setvbuf(file, nullptr, _IOFBF, 1 << 16);
    struct stat status {};
    size = fstat(fileno(file), &status) == 0 ? static_cast<std::int64_t>(status.st_size) : 0;
  }

  // The file becomes the previous one, replacing the one before. When it
  // cannot be renamed, it is written on and tried again a limit later.
  [[gnu::cold, gnu::noinline]] void rollOver() {
    close();
    const bool renamed = std::rename(path.c_str(), (path + kPreviousFileSuffix).c_str()) == 0;
    open();
    if (!renamed) size = 0;
  }

  void write(bool urgent) {
    line += '\n';
    choosePath();
    if (!file && !path.empty()) open();
    if (file && size > 0 && size + static_cast<std::int64_t>(line.size()) > limit) rollOver();
    if (file) {
      size += static_cast<std::int64_t>(line.size());
      // The stream is only used under the mutex; its own lock would be a second one per line.
      fwrite_unlocked(line.data(), 1, line.size(), file);
      if (urgent) std::fflush(file);
    }
    if (observer) observer(line);
  }
};

LogManager::LogManager() : impl_(std::make_unique<Impl>()) {}

LogManager::~LogManager() { impl_->close(); }

void LogManager::appendMsg(const std::string& text) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->beginLine("MSG ");
  impl_->line += text;
  impl_->write(false);
}

void LogManager::appendError(const std::string& location, const std::string& message) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->beginLine("ERROR ");
  impl_->line += location;
  impl_->line += " : ";
  impl_->line += message;
  impl_->write(true);
}

void LogManager::appendError(int code, const std::string& location, const std::string& message) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->beginLine(code == 0 ? "STEP " : "ERROR ");
  impl_->line += '[';
  impl_->line += std::to_string(code);
  impl_->line += "] ";
  impl_->line += location;
  impl_->line += " : ";
  impl_->line += message;
  impl_->write(true);
}

void LogManager::setLogFilePath(const std::string& path) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->close();
  impl_->path = path;
  impl_->pathChosen = true;
}

void LogManager::setLogFileLimit(std::int64_t bytes) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->limit = bytes > 0 ? bytes : kDefaultFileLimit;
}

void LogManager::setLineObserver(std::function<void(const std::string&)> observer) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->observer = std::move(observer);
}

void LogManager::flush() {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  if (impl_->file) std::fflush(impl_->file);
}

}  // namespace MarvaneSpace
