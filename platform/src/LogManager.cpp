#include "MVNService/LogManager.h"

#include <sys/time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <mutex>

namespace MarvaneSpace {

namespace {

// Lines wait in the manager's own buffer until an error line, a flush or
// shutdown, and then go to the file in one write; the stream itself is left
// unbuffered.
constexpr std::size_t kBufferBytes = 1 << 16;

}  // namespace

struct LogManager::Impl {
  std::mutex mutex;
  std::FILE* file = nullptr;
  bool pathChosen = false;
  std::string path;
  std::function<void(const std::string&)> observer;
  std::time_t stampSecond = -1;
  char stamp[32] = {};
  std::size_t stampBytes = 0;
  std::unique_ptr<char[]> pending = std::make_unique<char[]>(kBufferBytes);
  std::size_t pendingBytes = 0;
  std::string large;  // a line longer than the buffer

  void choosePath() {
    if (pathChosen) return;
    const char* fromEnvironment = std::getenv("MVN_LOG_FILE");
    path = fromEnvironment ? fromEnvironment : "MVNService.log";
    pathChosen = true;
  }

  void drain() {
    if (file && pendingBytes > 0) fwrite_unlocked(pending.get(), 1, pendingBytes, file);
    pendingBytes = 0;
  }

  void close() {
    drain();
    if (file) std::fclose(file);
    file = nullptr;
  }

  bool open() {
    choosePath();
    if (!file && !path.empty()) {
      file = std::fopen(path.c_str(), "ab");
      if (file) std::setvbuf(file, nullptr, _IONBF, 0);
      else path.clear();  // an unwritable log must not fail every line
    }
    return file != nullptr;
  }

  // The time prefix is formatted once a second; only the microseconds change per line.
  std::size_t writePrefix(char* out, std::string_view kind) {
    timeval now{};
    gettimeofday(&now, nullptr);
    if (now.tv_sec != stampSecond) {
      std::tm local{};
      localtime_r(&now.tv_sec, &local);
      stampBytes = std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
      stampSecond = now.tv_sec;
    }
    std::memcpy(out, stamp, stampBytes);
    char* micros = out + stampBytes;
    micros[0] = '.';
    long rest = static_cast<long>(now.tv_usec);
    for (std::size_t digit = 6; digit > 0; --digit, rest /= 10) micros[digit] = static_cast<char>('0' + rest % 10);
    micros[7] = ' ';
    std::memcpy(micros + 8, kind.data(), kind.size());
    return stampBytes + 8 + kind.size();
  }

  // One line: the prefix, the pieces and a newline.
  void write(std::string_view kind, std::initializer_list<std::string_view> pieces, bool urgent) {
    std::size_t bytes = sizeof stamp + 8 + kind.size() + 1;  // at most the prefix and the newline
    for (std::string_view piece : pieces) bytes += piece.size();
    const bool toFile = open();
    if (toFile && pendingBytes + bytes > kBufferBytes) drain();
    char* out = nullptr;
    if (toFile && bytes <= kBufferBytes) {
      out = pending.get() + pendingBytes;
    } else {
      large.resize(bytes);
      out = large.data();
    }
    char* end = out + writePrefix(out, kind);
    for (std::string_view piece : pieces) {
      if (!piece.empty()) std::memcpy(end, piece.data(), piece.size());
      end += piece.size();
    }
    *end++ = '\n';
    const auto written = static_cast<std::size_t>(end - out);
    if (toFile) {
      if (out == large.data()) fwrite_unlocked(out, 1, written, file);
      else pendingBytes += written;
      if (urgent) drain();
    }
    if (observer) observer(std::string(out, written));
  }
};

LogManager::LogManager() : impl_(std::make_unique<Impl>()) {}

LogManager::~LogManager() { impl_->close(); }

void LogManager::appendMsg(const std::string& text) { appendMsg(std::initializer_list<std::string_view>{text}); }

void LogManager::appendMsg(std::initializer_list<std::string_view> pieces) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->write("MSG ", pieces, false);
}

void LogManager::appendError(const std::string& location, const std::string& message) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->write("ERROR ", {location, " : ", message}, true);
}

void LogManager::appendError(int code, const std::string& location, const std::string& message) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  const std::string codeText = std::to_string(code);
  impl_->write(code == 0 ? "STEP " : "ERROR ", {"[", codeText, "] ", location, " : ", message}, true);
}

void LogManager::setLogFilePath(const std::string& path) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->close();
  impl_->path = path;
  impl_->pathChosen = true;
}

void LogManager::setLineObserver(std::function<void(const std::string&)> observer) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->observer = std::move(observer);
}

void LogManager::flush() {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->drain();
}

}  // namespace MarvaneSpace
