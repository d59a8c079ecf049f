#include "MVNService/LogManager.h"

#include <sys/stat.h>
#include <sys/time.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <mutex>

namespace MarvaneSpace {

namespace {

// Lines wait in the manager's own buffer until an error line, a flush, a
// roll-over or shutdown, and then go to the file in one write; the stream
// itself is left unbuffered. (Given no buffer, setvbuf keeps a few KiB.)
constexpr std::size_t kBufferBytes = 1 << 16;

}  // namespace

struct LogManager::Impl {
  std::mutex mutex;
  std::FILE* file = nullptr;
  bool pathChosen = false;
  std::string path;
  std::int64_t limit = kDefaultFileLimit;
  std::int64_t size = 0;  // of the open file, as this process has written it, the buffer included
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

  // Out of line, so that writing a line stays small.
  [[gnu::cold, gnu::noinline]] void open() {
    file = std::fopen(path.c_str(), "ab");
    if (!file) {
      path.clear();  // an unwritable log must not fail every line
      return;
    }
    std::setvbuf(file, nullptr, _IONBF, 0);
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

  // The time prefix is formatted once a second; only the microseconds change
  // per line. Returns the prefix's length.
  std::size_t stampNow(char micros[8]) {
    timeval now{};
    gettimeofday(&now, nullptr);
    if (now.tv_sec != stampSecond) {
      std::tm local{};
      localtime_r(&now.tv_sec, &local);
      stampBytes = std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
      stampSecond = now.tv_sec;
    }
    micros[0] = '.';
    long rest = static_cast<long>(now.tv_usec);
    for (std::size_t digit = 6; digit > 0; --digit, rest /= 10) micros[digit] = static_cast<char>('0' + rest % 10);
    micros[7] = ' ';
    return stampBytes + 8;
  }

  // One line: the prefix, the pieces and a newline.
  void write(std::string_view kind, std::initializer_list<std::string_view> pieces, bool urgent) {
    char micros[8];
    std::size_t bytes = stampNow(micros) + kind.size() + 1;
    for (std::string_view piece : pieces) bytes += piece.size();
    choosePath();
    if (!file && !path.empty()) open();
    if (file && size > 0 && size + static_cast<std::int64_t>(bytes) > limit) rollOver();
    if (file && pendingBytes + bytes > kBufferBytes) drain();
    char* out = nullptr;
    if (file && bytes <= kBufferBytes) {
      out = pending.get() + pendingBytes;
    } else {
      large.resize(bytes);
      out = large.data();
    }
    char* end = out;
    const auto put = [&end](std::string_view piece) {
      if (!piece.empty()) std::memcpy(end, piece.data(), piece.size());
      end += piece.size();
    };
    put({stamp, stampBytes});
    put({micros, sizeof micros});
    put(kind);
    for (std::string_view piece : pieces) put(piece);
    *end++ = '\n';
    if (file) {
      size += static_cast<std::int64_t>(bytes);
      if (out == large.data()) fwrite_unlocked(out, 1, bytes, file);
      else pendingBytes += bytes;
      if (urgent) drain();
    }
    if (observer) observer(std::string(out, bytes));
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
  impl_->drain();
}

}  // namespace MarvaneSpace
