#pragma once

#include <string>
#include <vector>

#include "MVNService/MVNExport.h"

namespace MarvaneSpace {

// Text conversions shared by the platform and the record library. Numbers
// written here are read back by their counterpart to the same value.
class MVN_SERVICE_API StringHelper {
 public:
  static std::string int2String(int value);
  // The int a decimal text names; blanks around it are ignored. Text that
  // does not start with a number, or names one out of range, gives 0.
  static int string2int(std::string text);
  // Shortest text that stringTodouble reads back to the same bits.
  static std::string doubleTostring(double value);
  // The double a text names; text that does not start with a number gives 0.0.
  static double stringTodouble(std::string text);

  // The pieces between separators, in order; the empty text has no pieces.
  static std::vector<std::string> splitString(std::string text, std::string separator);
  // Removes leading and trailing blanks (spaces, tabs, line ends) in place.
  static void TrimSpace(std::string& text);
  static std::string strToUpper(std::string text);      // ASCII letters only
  static std::string strFirstLower(std::string text);   // first character, ASCII
  static bool stringStartWith(const std::string& text, const std::string& prefix);
  static bool stringEndWith(const std::string& text, const std::string& suffix);
  // Position of the last `character` in `text`, -1 when absent.
  static int lastCharIndex(const std::string& text, char character);
  // Replaces every occurrence of `from` by `to`, in place; an empty `from` changes nothing.
  static void string_replace(std::string& text, const std::string& from, const std::string& to);

  // The current local time as text.
  //  2: year-month-day-hour-minute-second in plain decimal ("2026-3-7-9-5-0");
  //  4: a file-name part, "20260307090500_000123": successive calls sort in call order;
  //  7: a time stamp, "2026-03-07 09:05:00.000123": successive calls sort in call order.
  // Any other format gives the format 7 text.
  static std::string currTimeStr(int format);
};

}  // namespace MarvaneSpace
