/*
 * Pins down how the text helpers convert numbers, split, trim, replace and make time stamps,
 * mostly with tables of inputs and expected results. Number tests send values through text and
 * back. Time tests cannot know the exact stamp, so they read the clock before and after a call and
 * check that the stamp falls between. The ordered stamps share one rising sequence across the
 * whole process, so calls in one test can affect the next. The last tests fix the defaults of the
 * platform's structs and the lookup of a column value by name.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "MVNService/PlatformTypes.h"
#include "MVNService/StringHelper.h"

using MarvaneSpace::StringHelper;

namespace {

// Comparing bits is stricter than ==, which takes 0.0 and -0.0 for equal. memcpy reads the bytes
// without breaking the aliasing rules.
std::uint64_t bitsOf(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

TEST(StringHelperNumbers, IntTextRoundTrips) {
  for (int value : {0, 1, -1, 42, -17, std::numeric_limits<int>::max(),
                    std::numeric_limits<int>::min()}) {
    EXPECT_EQ(StringHelper::string2int(StringHelper::int2String(value)), value) << value;
  }
  // Written as a subtraction because 2147483648 does not fit an int, so negating that literal
  // would not give an int.
  EXPECT_EQ(StringHelper::int2String(-2147483647 - 1), "-2147483648");
}

TEST(StringHelperNumbers, ReadsIntFromLooseText) {
  // Leading blanks are skipped, one sign is taken and digits are read up to the first other
  // character, so "1 2" gives 1. Without a digit right after the sign the result is 0. A number
  // out of range also gives 0 and is not clamped: 2147483647 is read, 2147483648 is not.
  const struct {
    const char* text;
    int expected;
  } cases[] = {
      {" -17 ", -17},     {"+8", 8},         {"\t12\r\n", 12},    {"12abc", 12},
      {"1 2", 1},         {"", 0},           {"   ", 0},           {"abc", 0},
      {"-", 0},           {"+", 0},          {"+-3", 0},          {"- 3", 0},
      {"2147483647", 2147483647},            {"-2147483648", -2147483647 - 1},
      {"2147483648", 0},  {"-2147483649", 0}, {"99999999999999999999", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(StringHelper::string2int(c.text), c.expected) << c.text;
}

TEST(StringHelperNumbers, DoubleTextRoundTripsBitForBit) {
  // Includes both zeros, the limits of the range and denormals, where a fixed number of decimals
  // would lose bits. The last literal is itself rounded to 9007199254740992 when it becomes a
  // double.
  const double cases[] = {
      0.0,
      -0.0,
      1.0,
      -1.5,
      0.1,
      1.0 / 3.0,
      3.141592653589793,
      123456789.123456789,
      1e300,
      -2.5e-300,
      std::numeric_limits<double>::max(),
      std::numeric_limits<double>::lowest(),
      std::numeric_limits<double>::min(),
      -std::numeric_limits<double>::min(),
      std::numeric_limits<double>::denorm_min(),
      -std::numeric_limits<double>::denorm_min(),
      std::numeric_limits<double>::min() / 3.0,  // a denormal with many digits
      std::numeric_limits<double>::epsilon(),
      9007199254740993.0,  // beyond 2^53
  };
  for (double value : cases) {
    const std::string text = StringHelper::doubleTostring(value);
    EXPECT_EQ(bitsOf(StringHelper::stringTodouble(text)), bitsOf(value)) << text;
  }
}

TEST(StringHelperNumbers, DoubleTextIsShortestAndSpellsSpecials) {
  // The shortest text that reads back to the same double, not its full decimal expansion.
  EXPECT_EQ(StringHelper::doubleTostring(0.1), "0.1");
  EXPECT_EQ(StringHelper::doubleTostring(-0.0), "-0");
  EXPECT_EQ(StringHelper::doubleTostring(std::numeric_limits<double>::infinity()), "inf");
  EXPECT_EQ(StringHelper::doubleTostring(-std::numeric_limits<double>::infinity()), "-inf");
  EXPECT_EQ(StringHelper::doubleTostring(std::numeric_limits<double>::quiet_NaN()), "nan");
  // The sign of a NaN is dropped, while zero and infinity keep theirs.
  EXPECT_EQ(StringHelper::doubleTostring(-std::numeric_limits<double>::quiet_NaN()), "nan");

  EXPECT_TRUE(std::isnan(StringHelper::stringTodouble("nan")));
  EXPECT_EQ(StringHelper::stringTodouble("inf"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(StringHelper::stringTodouble("-inf"), -std::numeric_limits<double>::infinity());
}

TEST(StringHelperNumbers, ReadsDoubleFromLooseText) {
  const double inf = std::numeric_limits<double>::infinity();
  // The same leniency as for int, but overflow gives an infinity with the right sign instead of 0.
  // Values too small become zero: 100000e-330 is 1e-325, less than half the smallest denormal of
  // about 4.9e-324.
  const struct {
    const char* text;
    double expected;
  } cases[] = {
      {" 2.5 ", 2.5}, {"+3", 3.0},     {"1.5xyz", 1.5}, {"1e3", 1000.0}, {".5", 0.5},
      {"", 0.0},      {"  ", 0.0},     {"abc", 0.0},    {"-", 0.0},      {"+-1", 0.0},
      {"1e400", inf}, {"-1e400", -inf}, {"1e-400", 0.0}, {"0.000000001e-400", 0.0},
      {"100000e-330", 0.0},  // many digits, still below the smallest denormal
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StringHelper::stringTodouble(c.text), c.expected) << c.text;
  }
  // The == in the loop cannot tell -0.0 from 0.0, so the sign of the underflowed value is checked
  // here.
  EXPECT_TRUE(std::signbit(StringHelper::stringTodouble("-1e-400")));
}

TEST(StringHelperText, SplitsIntoPieces) {
  using Pieces = std::vector<std::string>;
  // A text with n separators gives n + 1 pieces, empty ones included, but empty text gives none.
  // Matches are taken from the left without overlap: "aaa" by "aa" matches at 0 and leaves "" and
  // "a". An empty separator returns the text whole.
  const struct {
    const char* text;
    const char* separator;
    Pieces expected;
  } cases[] = {
      {"", ";", {}},
      {"1", ";", {"1"}},
      {"1;", ";", {"1", ""}},
      {";1", ";", {"", "1"}},
      {";", ";", {"", ""}},
      {"a;;b", ";", {"a", "", "b"}},
      {"a<>b<>c", "<>", {"a", "b", "c"}},
      {"a<><>", "<>", {"a", "", ""}},
      {"aaa", "aa", {"", "a"}},
      {"a;b", "", {"a;b"}},
      {"a;b", "<>", {"a;b"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StringHelper::splitString(c.text, c.separator), c.expected)
        << "'" << c.text << "' by '" << c.separator << "'";
  }
}

TEST(StringHelperText, TrimsBlanks) {
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"", ""},         {" \t\r\n ", ""},   {"a", "a"},
      {"  a b  ", "a b"}, {"\ta\n", "a"},   {"a\r\n", "a"},
  };
  for (const auto& c : cases) {
    // TrimSpace changes its argument in place, so each case works on a copy. Blanks inside the
    // text stay.
    std::string text = c.text;
    StringHelper::TrimSpace(text);
    EXPECT_EQ(text, c.expected) << "'" << c.text << "'";
  }
}

TEST(StringHelperText, CaseAndAffixes) {
  EXPECT_EQ(StringHelper::strToUpper("abc_Xyz-09"), "ABC_XYZ-09");
  // The literal is split because a hex escape takes every hex digit that follows, so an "a" right
  // after \xad would become part of it.
  EXPECT_EQ(StringHelper::strToUpper("\xe4\xb8\xad" "a"), "\xe4\xb8\xad" "A");  // bytes above ASCII kept
  EXPECT_EQ(StringHelper::strFirstLower("ABC"), "aBC");
  EXPECT_EQ(StringHelper::strFirstLower(""), "");
  EXPECT_EQ(StringHelper::strFirstLower("1A"), "1A");

  EXPECT_TRUE(StringHelper::stringStartWith("abc", "ab"));
  EXPECT_TRUE(StringHelper::stringStartWith("abc", ""));
  // An affix longer than the text has to give false and must not be compared beyond the text's
  // end.
  EXPECT_FALSE(StringHelper::stringStartWith("ab", "abc"));
  EXPECT_FALSE(StringHelper::stringStartWith("abc", "bc"));
  EXPECT_TRUE(StringHelper::stringEndWith("abc", "bc"));
  EXPECT_TRUE(StringHelper::stringEndWith("abc", ""));
  EXPECT_FALSE(StringHelper::stringEndWith("bc", "abc"));
  EXPECT_FALSE(StringHelper::stringEndWith("abc", "ab"));
}

TEST(StringHelperText, LastCharIndex) {
  EXPECT_EQ(StringHelper::lastCharIndex("a/b/c", '/'), 3);
  // The index counts from 0, so a match at the start must stay distinct from -1, which means not
  // found.
  EXPECT_EQ(StringHelper::lastCharIndex("/abc", '/'), 0);
  EXPECT_EQ(StringHelper::lastCharIndex("abc/", '/'), 3);
  EXPECT_EQ(StringHelper::lastCharIndex("abc", '/'), -1);
  EXPECT_EQ(StringHelper::lastCharIndex("", '/'), -1);
}

TEST(StringHelperText, ReplacesEveryOccurrence) {
  // The search goes on behind the inserted text. With "a" replaced by "ba", "aa" becomes "baba";
  // searching the inserted text again would never end. An empty pattern changes nothing.
  const struct {
    const char* text;
    const char* from;
    const char* to;
    const char* expected;
  } cases[] = {
      {"a.b.c", ".", "::", "a::b::c"},
      {"aaaa", "aa", "b", "bb"},
      {"xax", "a", "aa", "xaax"},  // replacement containing the pattern
      {"aa", "a", "ba", "baba"},
      {"abc", "b", "", "ac"},
      {"abc", "", "z", "abc"},
      {"abc", "x", "y", "abc"},
      {"", "a", "b", ""},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    StringHelper::string_replace(text, c.from, c.to);
    EXPECT_EQ(text, c.expected) << c.text << " / " << c.from << " -> " << c.to;
  }
}

// Format 2 as expected: the fields are joined by dashes without leading zeros, so 5 March at
// 09:07:00 ends in "-3-5-9-7-0". tm_year counts from 1900 and tm_mon from 0, hence the additions.
std::string localPlain(std::time_t when) {
  std::tm parts{};
  localtime_r(&when, &parts);
  return std::to_string(parts.tm_year + 1900) + "-" + std::to_string(parts.tm_mon + 1) + "-" +
         std::to_string(parts.tm_mday) + "-" + std::to_string(parts.tm_hour) + "-" +
         std::to_string(parts.tm_min) + "-" + std::to_string(parts.tm_sec);
}

const std::regex kStamp7(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{6})");
const std::regex kStamp4(R"(\d{14}_\d{6})");

// Layouts of the ordered stamps: the local date and time to the second, a
// separator, then six digits of microseconds.
struct StampLayout {
  const char* seconds;  // strftime pattern
  char separator;
};
constexpr StampLayout kLayout4{"%Y%m%d%H%M%S", '_'};
constexpr StampLayout kLayout7{"%Y-%m-%d %H:%M:%S", '.'};

std::int64_t microsNow() {
  return std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// `micros` since the epoch as the layout writes it in local time.
std::string localStamp(const StampLayout& layout, std::int64_t micros) {
  const std::time_t seconds = static_cast<std::time_t>(micros / 1000000);
  std::tm parts{};
  localtime_r(&seconds, &parts);
  char buffer[64];
  const std::size_t length = std::strftime(buffer, sizeof buffer, layout.seconds, &parts);
  // Continues right where strftime stopped, with the room that is left. The padding to six digits
  // matters: 42 microseconds must read "000042" for the text to sort by time.
  std::snprintf(buffer + length, sizeof buffer - length, "%c%06d", layout.separator,
                static_cast<int>(micros % 1000000));
  return buffer;
}

// Whether `stamp` is the local time of an instant in [first, last]: one of
// the seconds the interval touches, with microseconds inside it. Read this
// way, a repeated hour at the end of summer time is no ambiguity.
bool stampWithin(const StampLayout& layout, const std::string& stamp, std::int64_t first,
                 std::int64_t last) {
  // The last seven characters are the separator and six digits, so shorter text is turned away
  // before it is indexed.
  if (stamp.size() < 7 || stamp[stamp.size() - 7] != layout.separator) return false;
  const std::size_t digits = stamp.size() - 6;
  // stoll throws on text without leading digits, so callers check the stamp's shape with a regex
  // first.
  const std::int64_t fraction = std::stoll(stamp.substr(digits));
  // The interval can cross a second. From 5999990 to 6000010 with a fraction of 3, second 5 gives
  // 5000003, which is too early, and second 6 gives 6000003, which fits. The text up to the
  // fraction must then agree too.
  for (std::int64_t second = first / 1000000; second <= last / 1000000; ++second) {
    const std::int64_t instant = second * 1000000 + fraction;
    if (instant >= first && instant <= last &&
        localStamp(layout, second * 1000000).compare(0, digits, stamp, 0, digits) == 0) {
      return true;
    }
  }
  return false;
}

// Ordered stamps are strictly increasing, so calls faster than one a
// microsecond (other tests make thousands) run them ahead of the clock.
// Waits, at most a second, until the clock has passed the last one handed
// out, so that the next stamp is the clock's own reading.
void letTheClockPassTheLastStamp() {
  // Takes a stamp itself, which is by the ordering the latest one so far, and waits for the clock
  // to pass it.
  const std::string last = StringHelper::currTimeStr(7);
  const std::int64_t giveUp = microsNow() + 1000000;
  std::int64_t now = microsNow();
  // Comparing as text works because every field has a fixed width.
  while (localStamp(kLayout7, now) <= last && now < giveUp) {
    std::this_thread::yield();
    now = microsNow();
  }
}

TEST(StringHelperTime, FormatsGiveLocalTime) {
  // Format 2 reads whole seconds from the clock of std::time, a coarser one.
  const std::time_t before = std::time(nullptr);
  const std::string plain = StringHelper::currTimeStr(2);
  const std::time_t after = std::time(nullptr);
  bool plainWithin = false;
  // The second may change between the two readings, so each one from before to after is accepted.
  for (std::time_t second = before; second <= after; ++second) plainWithin |= plain == localPlain(second);
  EXPECT_TRUE(plainWithin) << plain;
  // The pattern [1-9]?\d refuses a padded field: in "-03" it takes the 0 and then finds a 3 where
  // the next dash should be.
  EXPECT_TRUE(std::regex_match(plain, std::regex(R"(\d{4}(-[1-9]?\d){5})"))) << plain;

  // Formats 7 and 4 in this call order, each inside the clock readings around it.
  letTheClockPassTheLastStamp();
  const std::int64_t before7 = microsNow();
  const std::string stamp = StringHelper::currTimeStr(7);
  const std::int64_t after7 = microsNow();
  // Needed again, since the stamps just taken may have moved the shared sequence ahead of the
  // clock.
  letTheClockPassTheLastStamp();
  const std::int64_t before4 = microsNow();
  const std::string file = StringHelper::currTimeStr(4);
  const std::int64_t after4 = microsNow();
  // Must come before stampWithin, which relies on the last six characters being digits.
  ASSERT_TRUE(std::regex_match(stamp, kStamp7)) << stamp;
  ASSERT_TRUE(std::regex_match(file, kStamp4)) << file;
  EXPECT_TRUE(stampWithin(kLayout7, stamp, before7, after7))
      << stamp << " not in [" << localStamp(kLayout7, before7) << ", " << localStamp(kLayout7, after7) << "]";
  EXPECT_TRUE(stampWithin(kLayout4, file, before4, after4))
      << file << " not in [" << localStamp(kLayout4, before4) << ", " << localStamp(kLayout4, after4) << "]";

  // Numbers without a format of their own fall back to the layout of format 7.
  for (int other : {0, 1, 3, 99, -1}) {
    EXPECT_TRUE(std::regex_match(StringHelper::currTimeStr(other), kStamp7)) << other;
  }
}

TEST(StringHelperTime, RapidStampsSortInCallOrder) {
  for (int format : {4, 7}) {
    std::vector<std::string> stamps;
    // A tight loop can make several calls within one microsecond, where a plain clock reading
    // would repeat itself.
    for (int i = 0; i < 1000; ++i) stamps.push_back(StringHelper::currTimeStr(format));
    for (std::size_t i = 1; i < stamps.size(); ++i) {
      ASSERT_LT(stamps[i - 1], stamps[i]) << "format " << format << " call " << i;
    }
  }
  // Interleaved formats share one clock, so each keeps its own order.
  std::string last4 = StringHelper::currTimeStr(4);
  std::string last7 = StringHelper::currTimeStr(7);
  for (int i = 0; i < 200; ++i) {
    const std::string next4 = StringHelper::currTimeStr(4);
    const std::string next7 = StringHelper::currTimeStr(7);
    ASSERT_LT(last4, next4);
    ASSERT_LT(last7, next7);
    last4 = next4;
    last7 = next7;
  }
}

TEST(StringHelperTime, StampsFromManyThreadsAreDistinct) {
  constexpr int kThreads = 4;
  constexpr int kCalls = 1000;
  // Sized before the threads start, so each thread appends only to its own inner vector and the
  // outer one never moves. No lock is needed.
  std::vector<std::vector<std::string>> perThread(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // `t` is captured by value because the loop goes on changing it while the threads run.
    threads.emplace_back([&perThread, t] {
      for (int i = 0; i < kCalls; ++i) perThread[static_cast<std::size_t>(t)].push_back(
          StringHelper::currTimeStr(7));
    });
  }
  // The results may be read only once all threads have ended.
  for (auto& thread : threads) thread.join();
  std::set<std::string> all;
  for (const auto& stamps : perThread) {
    for (std::size_t i = 1; i < stamps.size(); ++i) ASSERT_LT(stamps[i - 1], stamps[i]);
    all.insert(stamps.begin(), stamps.end());
  }
  // A set drops duplicates, so it reaches 4 * 1000 = 4000 entries only if no two threads got the
  // same stamp.
  EXPECT_EQ(all.size(), static_cast<std::size_t>(kThreads * kCalls));
}

TEST(PlatformTypesDefaults, StructsStartEmpty) {
  const MarvaneSpace::ResultMsg result;
  EXPECT_EQ(result.code, 0);
  EXPECT_EQ(result.message, "");

  const MarvaneSpace::ITableData row;
  EXPECT_EQ(row.tableName, "");
  // -1 sets a row nobody has filled apart from one with zero columns.
  EXPECT_EQ(row.colCount, -1);
  for (int i = 0; i < MarvaneSpace::kTableDataColumns; ++i) {
    EXPECT_EQ(row.colName[i], "");
    EXPECT_EQ(row.colType[i], 0);
    EXPECT_EQ(row.colValue[i], "");
  }

  const MarvaneSpace::IOrderClause order;
  // The default direction carries its own blanks on both sides.
  EXPECT_EQ(order.direction, " ASC ");
  EXPECT_EQ(order.column, "");

  const MarvaneSpace::IEntityModel model;
  EXPECT_EQ(model.modelName, "new entity model");
  EXPECT_EQ(model.versionNo, 0);
  EXPECT_EQ(model.intValue1, 0);
  EXPECT_EQ(model.intValue2, 0);
  EXPECT_EQ(model.intValue3, 0);
  for (const std::string* text : {&model.modelCode, &model.description, &model.filePath,
                                  &model.textValue1, &model.textValue2, &model.textValue3}) {
    EXPECT_EQ(*text, "");
  }
}

TEST(PlatformTypesRow, FindsColumnValueByName) {
  MarvaneSpace::ITableData row;
  // A default row: every slot's name is "", so "" finds slot 0's value.
  EXPECT_EQ(row.getColValueByName("id"), "");
  row.colValue[0] = "first empty";
  EXPECT_EQ(row.getColValueByName(""), "first empty");

  row.colCount = 2;
  row.colName[0] = "id";
  row.colValue[0] = "7";
  row.colName[1] = "Name";
  row.colValue[1] = "alpha";
  // The lookup runs over all slots and ignores colCount, which is 2 here.
  row.colName[79] = "late";  // beyond colCount, still a slot
  row.colValue[79] = "found";
  row.colName[5] = "Name";  // a later duplicate loses
  row.colValue[5] = "beta";
  row.colValue[2] = "slot two";

  EXPECT_EQ(row.getColValueByName("id"), "7");
  EXPECT_EQ(row.getColValueByName("Name"), "alpha");
  EXPECT_EQ(row.getColValueByName("late"), "found");
  // Names must match exactly: no other letter case, no prefix and no trailing blank. A miss gives
  // empty text.
  EXPECT_EQ(row.getColValueByName("name"), "");
  EXPECT_EQ(row.getColValueByName("NAME"), "");
  EXPECT_EQ(row.getColValueByName("Nam"), "");
  EXPECT_EQ(row.getColValueByName("Name "), "");
  // Slots 0 and 1 now have names, so slot 2 is the first whose name is still empty.
  EXPECT_EQ(row.getColValueByName(""), "slot two");

  std::string copy = row.getColValueByName("Name");
  copy += "changed";
  EXPECT_EQ(row.colValue[1], "alpha");
}

}  // namespace
