/*
 * Converts numbers to and from text, trims, splits and edits strings, and formats time stamps.
 * Number conversion goes through to_chars and from_chars, so the locale has no influence, and a
 * text that is no number yields 0 instead of an error. Ordered stamps draw on one counter shared
 * by all threads under a mutex; the other functions keep no state.
 */
#include "MVNService/StringHelper.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <limits>
#include <mutex>
#include <system_error>

#include "NumberText.h"

namespace MarvaneSpace {

namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The untrimmed text is kept by the callers, so trimming works on a view of it.
void trimBounds(const std::string& text, const char*& begin, const char*& end) {
  begin = text.data();
  end = text.data() + text.size();
  while (begin != end && isBlank(*begin)) ++begin;
  while (end != begin && isBlank(*(end - 1))) --end;
}

// from_chars refuses a leading '+'; accept one, but not "+-1".
const char* skipPlus(const char* begin, const char* end) {
  // "+5" becomes "5". "+-1" and a lone "+" keep their sign, so from_chars refuses them and the
  // callers return 0.
  if (begin != end && *begin == '+' && end - begin > 1 && begin[1] != '-') return begin + 1;
  return begin;
}

// from_chars leaves its output untouched for a decimal out of double range.
// Such a value is either too large (becomes infinity) or too small (becomes
// zero); the decimal exponent of its leading digit tells which.
bool decimalOverflows(const char* begin, const char* end) {
  if (begin != end && *begin == '-') ++begin;
  // Power of ten of the leading digit, counted as 0.d: "123.4e400" gives 3 + 400 = 403, too large;
  // "0.001e-400" gives -2 - 400 = -402, too small.
  long long magnitude = 0;
  bool seenDigit = false;
  bool afterPoint = false;
  for (; begin != end && *begin != 'e' && *begin != 'E'; ++begin) {
    if (*begin == '.') {
      afterPoint = true;
    } else if (!seenDigit) {
      if (*begin != '0') {
        seenDigit = true;
        if (!afterPoint) magnitude = 1;
      } else if (afterPoint) {
        --magnitude;
      }
    } else if (!afterPoint) {
      ++magnitude;
    }
  }
  if (begin != end) {
    ++begin;
    bool negative = false;
    if (begin != end && (*begin == '-' || *begin == '+')) negative = *begin++ == '-';
    long long exponent = 0;
    for (; begin != end && *begin >= '0' && *begin <= '9'; ++begin) {
      // Further digits are passed over once the exponent reaches a thousand million, so a very
      // long one cannot overflow the sum.
      if (exponent < 1000000000LL) exponent = exponent * 10 + (*begin - '0');
    }
    magnitude += negative ? -exponent : exponent;
  }
  // The sign is enough, since this is asked only about values already known to be out of range,
  // far from 0 on either side.
  return magnitude > 0;
}

// Microseconds since the epoch of the last ordered stamp handed out, shared
// by formats 4 and 7 so that both stay in call order across threads.
std::mutex stampMutex;
// Guarded by stampMutex. The smallest value lets the first stamp take the clock's time, and adding
// 1 to it cannot overflow.
std::int64_t lastStampMicros = std::numeric_limits<std::int64_t>::min();

std::int64_t nextStampMicros() {
  // The clock is read before the lock, so a thread overtaken while waiting may hold an older time.
  // It still gets a later stamp: with 1000 handed out last and 998 read, the result is 1001.
  const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
  std::lock_guard<std::mutex> lock(stampMutex);
  // A clock that stood still or stepped back must not reorder stamps.
  lastStampMicros = std::max<std::int64_t>(static_cast<std::int64_t>(now), lastStampMicros + 1);
  return lastStampMicros;
}

// localtime_r fills a buffer of the caller's own, where localtime would share one between threads.
// When it fails, all fields are zero, which prints as year 1900, month 1, day 0.
std::tm localTime(std::time_t seconds) {
  std::tm parts{};
  if (localtime_r(&seconds, &parts) == nullptr) parts = std::tm{};
  return parts;
}

}  // namespace

std::string StringHelper::int2String(int value) {
  char buffer[16];
  // to_chars writes no terminating zero, so the string's end comes from result.ptr.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

int StringHelper::string2int(std::string text) {
  const char* begin = nullptr;
  const char* end = nullptr;
  trimBounds(text, begin, end);
  begin = skipPlus(begin, end);
  int value = 0;
  const auto result = std::from_chars(begin, end, value);
  // What follows the digits is ignored: " 42abc" gives 42. No digits, or a number beyond int, give
  // 0, which a caller cannot tell from a real "0".
  return result.ec == std::errc() ? value : 0;
}

void assignDoubleText(double value, std::string& text) {
  // Spelled out so that every NaN, whatever its sign or payload, reads back.
  if (std::isnan(value)) {
    text.assign(kNaNText);
  } else if (std::isinf(value)) {
    text.assign(value < 0 ? "-inf" : "inf");
  } else {
    char buffer[32];
    // Without a precision this is the shortest text that reads back as the same double, so 0.1
    // gives "0.1"; 32 characters hold the longest one.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (result.ec == std::errc()) text.assign(buffer, result.ptr);
    else text.assign("0");
  }
}

std::string StringHelper::doubleTostring(double value) {
  std::string text;
  assignDoubleText(value, text);
  return text;
}

double StringHelper::stringTodouble(std::string text) {
  const char* begin = nullptr;
  const char* end = nullptr;
  trimBounds(text, begin, end);
  begin = skipPlus(begin, end);
  double value = 0.0;
  const auto result = std::from_chars(begin, end, value, std::chars_format::general);
  if (result.ec == std::errc()) return value;
  if (result.ec == std::errc::result_out_of_range) {
    // Out of range implies that digits were read, so `begin` can be dereferenced. "-1e999" gives
    // minus infinity and "1e-999" gives 0.
    const bool negative = *begin == '-';
    const double limit = decimalOverflows(begin, result.ptr)
                             ? std::numeric_limits<double>::infinity()
                             : 0.0;
    return negative ? -limit : limit;
  }
  return 0.0;
}

// Empty pieces are kept: "a,,b," split at "," gives "a", "", "b" and "". An empty text gives no
// pieces at all.
std::vector<std::string> StringHelper::splitString(std::string text, std::string separator) {
  std::vector<std::string> pieces;
  if (text.empty()) return pieces;
  // An empty separator would be found at `start` each time without moving on, and the loop would
  // never end.
  if (separator.empty()) {
    pieces.push_back(std::move(text));
    return pieces;
  }
  std::string::size_type start = 0;
  for (;;) {
    const auto found = text.find(separator, start);
    if (found == std::string::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, found - start));
    start = found + separator.size();
  }
}

void StringHelper::TrimSpace(std::string& text) {
  const char* begin = nullptr;
  const char* end = nullptr;
  trimBounds(text, begin, end);
  // Both pointers lead into `text` itself, so a separate string is built before the old content is
  // replaced.
  text = std::string(begin, end);
}

// Changes ASCII letters only; the bytes of multibyte UTF-8 characters pass through unaltered.
std::string StringHelper::strToUpper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

std::string StringHelper::strFirstLower(std::string text) {
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') {
    text[0] = static_cast<char>(text[0] - 'A' + 'a');
  }
  return text;
}

bool StringHelper::stringStartWith(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

bool StringHelper::stringEndWith(const std::string& text, const std::string& suffix) {
  // The size is compared first because the subtraction below would wrap around for a suffix longer
  // than the text.
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

int StringHelper::lastCharIndex(const std::string& text, char character) {
  const auto found = text.rfind(character);
  // A position too large for int is reported as -1, like a character that does not occur.
  if (found == std::string::npos || found > static_cast<std::string::size_type>(
                                                std::numeric_limits<int>::max())) {
    return -1;
  }
  return static_cast<int>(found);
}

void StringHelper::string_replace(std::string& text, const std::string& from,
                                  const std::string& to) {
  // An empty pattern matches at every position, so the loop below would not end.
  if (from.empty()) return;
  std::string::size_type position = 0;
  // Resume after the inserted text, so a replacement containing the pattern is not rescanned.
  while ((position = text.find(from, position)) != std::string::npos) {
    text.replace(position, from.size(), to);
    position += to.size();
  }
}

std::string StringHelper::currTimeStr(int format) {
  char buffer[128];
  // Format 2 takes the plain clock in whole seconds, without padding and outside the shared
  // counter, so two calls within a second give the same text.
  if (format == 2) {
    const std::tm parts = localTime(std::time(nullptr));
    std::snprintf(buffer, sizeof buffer, "%d-%d-%d-%d-%d-%d", parts.tm_year + 1900,
                  parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
    return buffer;
  }
  const std::int64_t micros = nextStampMicros();
  std::int64_t seconds = micros / 1000000;
  std::int64_t fraction = micros % 1000000;
  // Division truncates toward zero, so a time before the epoch leaves a negative remainder: -1
  // microsecond becomes second -1 with fraction 999999.
  if (fraction < 0) {
    fraction += 1000000;
    --seconds;
  }
  const std::tm parts = localTime(static_cast<std::time_t>(seconds));
  if (format == 4) {
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d%02d%02d%02d_%06d", parts.tm_year + 1900,
                  parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec,
                  static_cast<int>(fraction));
  } else {
    // Every format other than 2 and 4 ends here. The padded fields make stamps sort as text in
    // time order as long as local time does not step back.
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d.%06d",
                  parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
                  parts.tm_min, parts.tm_sec, static_cast<int>(fraction));
  }
  return buffer;
}

}  // namespace MarvaneSpace
