// One log path written by several processes, past many roll-overs: every
// line lands whole, and no line is lost while fewer than the limit's bytes
// of lines have followed it. Children are forked while the logger of this
// process has no file open.

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/mman.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "ChildProcess.h"
#include "MVNService/LogManager.h"
#include "MVNService/MVNService.h"
#include "SessionCore.h"
#include "TestWorld.h"

namespace MarvaneSpace {
namespace {

constexpr int kMaxProcesses = 4;
constexpr int kLines = 240;
constexpr std::int64_t kLimit = 4096;
constexpr std::size_t kTextBytes = 192;

// A line as its writer saw it. The tickets, drawn from one counter shared by
// all writers just before and just after the line's append, order the
// appends of different processes.
struct WrittenLine {
  int before;
  int after;
  bool error;
  char text[kTextBytes];
};

struct SharedRecord {
  std::atomic<int> ticket;
  WrittenLine lines[kMaxProcesses][kLines];
};

std::string bytesOf(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Every third line an error line (they reach the file at once), the others
// buffered; the lengths vary, so that roll-overs fall anywhere.
void writeLines(SharedRecord* record, int process, int from, int to) {
  LogManager* logger = MVNService::GetLogger();
  for (int i = from; i < to; ++i) {
    WrittenLine& line = record->lines[process][i];
    const std::string name = "p" + std::to_string(process) + " n" + std::to_string(i) + " ";
    const std::string padding(static_cast<std::size_t>((i * 37 + process * 11) % 90), 'a' + static_cast<char>(process));
    line.error = i % 3 == 2;
    line.before = record->ticket.fetch_add(1);
    if (line.error) logger->appendError("SharedLog()", name + padding);
    else logger->appendMsg({"shared ", name, padding});
    line.after = record->ticket.fetch_add(1);
  }
}

struct SharingCase {
  const char* name;
  int processes;
  int linesPerTurn;  // the processes take turns; kLines: all at once
};

class SharedLogTest : public ::testing::TestWithParam<SharingCase> {
 protected:
  void SetUp() override {
    void* memory = mmap(nullptr, sizeof(SharedRecord), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(memory, MAP_FAILED);
    record_ = new (memory) SharedRecord{};
    path_ = scratch_.path() + "MVNService.log";
    MVNService::GetLogger()->setLogFilePath("");  // nothing open or pending while children are forked
  }
  void TearDown() override { munmap(record_, sizeof(SharedRecord)); }

  // A writer that opens the log itself and, each time the parent tells it,
  // writes its next lines.
  std::unique_ptr<ChildProcess> startWriter(int process, int linesPerTurn) {
    SharedRecord* record = record_;
    const std::string path = path_;
    return std::make_unique<ChildProcess>([=](int toParent, int fromParent) {
      LogManager* logger = MVNService::GetLogger();
      logger->setLineObserver([record, process, next = 0](const std::string& text) mutable {
        if (text.size() >= kTextBytes) _exit(4);
        std::memcpy(record->lines[process][next++].text, text.c_str(), text.size() + 1);
      });
      logger->setLogFileLimit(kLimit);
      logger->setLogFilePath(path);
      for (int from = 0; from < kLines; from += linesPerTurn) {
        waitForParent(fromParent);
        writeLines(record, process, from, std::min(kLines, from + linesPerTurn));
        if (from + linesPerTurn >= kLines) logger->flush();
        say(toParent, "turn");
      }
    });
  }

  // An upper bound of the bytes of lines that reached the log after line
  // `line` of `process`: all lines appended so far but those known to have
  // reached it before, which are the lines up to an error line whose append
  // ended before this line's began.
  std::size_t mayHaveFollowed(int processes, int process, int line) const {
    const int began = record_->lines[process][line].before;
    std::size_t bytes = 0;
    for (int other = 0; other < processes; ++other) {
      int known = other == process ? line : -1;
      for (int i = 0; other != process && i < kLines; ++i) {
        const WrittenLine& written = record_->lines[other][i];
        if (written.error && written.text[0] != '\0' && written.after < began) known = i;
      }
      for (int i = known + 1; i < kLines; ++i) bytes += std::strlen(record_->lines[other][i].text);
    }
    return bytes;
  }

  // The log and its previous file, while no writer is between two lines:
  // whole lines, each once, and none missing that has reached the log and
  // been followed by fewer than the limit's bytes. A line reached the log
  // when an error line after it has been appended, or its writer is done.
  void expectNewestLinesKept(int processes, bool writersDone) {
    const std::string previous = bytesOf(path_ + LogManager::kPreviousFileSuffix);
    const std::string both = previous + bytesOf(path_);
    if (!previous.empty()) EXPECT_EQ(previous.back(), '\n');
    std::vector<std::vector<bool>> kept(processes, std::vector<bool>(kLines, false));
    const std::regex name(" p([0-9]+) n([0-9]+) ");
    for (std::size_t start = 0, end = 0; start < both.size(); start = end) {
      end = both.find('\n', start);
      end = end == std::string::npos ? both.size() : end + 1;
      const std::string line = both.substr(start, end - start);
      std::smatch found;
      ASSERT_TRUE(std::regex_search(line, found, name)) << "not a whole line: " << line;
      const int process = std::stoi(found[1]);
      const int i = std::stoi(found[2]);
      ASSERT_LT(process, processes);
      ASSERT_LT(i, kLines);
      EXPECT_EQ(line, record_->lines[process][i].text) << "not whole";
      EXPECT_FALSE(kept[process][i]) << "twice: " << line;
      kept[process][i] = true;
    }
    for (int process = 0; process < processes; ++process) {
      int landed = writersDone ? kLines - 1 : -1;
      for (int i = 0; i < kLines; ++i) {
        const WrittenLine& written = record_->lines[process][i];
        if (written.error && written.text[0] != '\0') landed = std::max(landed, i);
      }
      for (int i = 0; i <= landed; ++i) {
        if (kept[process][i]) continue;
        EXPECT_GE(mayHaveFollowed(processes, process, i), static_cast<std::size_t>(kLimit))
            << "lost " << (record_->lines[process][i].error ? "error " : "") << "line " << i << " of process "
            << process << ": " << record_->lines[process][i].text;
      }
    }
  }

  ScratchFolder scratch_;
  SharedRecord* record_ = nullptr;
  std::string path_;
};

// Taking turns, the log is looked at after each round; at once, at the end.
TEST_P(SharedLogTest, KeepsEveryLineOfTheLastLimitWhole) {
  const SharingCase& sharing = GetParam();
  std::vector<std::unique_ptr<ChildProcess>> writers;
  for (int process = 0; process < sharing.processes; ++process) {
    writers.push_back(startWriter(process, sharing.linesPerTurn));
    ASSERT_TRUE(writers.back()->started());
  }
  for (int from = 0; from < kLines; from += sharing.linesPerTurn) {
    if (sharing.linesPerTurn < kLines) {
      for (auto& writer : writers) {
        writer->tell("go\n");
        ASSERT_EQ(writer->readLine(), "turn");
      }
      SCOPED_TRACE("after the round from line " + std::to_string(from));
      expectNewestLinesKept(sharing.processes, false);
    } else {
      for (auto& writer : writers) writer->tell("go\n");
      for (auto& writer : writers) ASSERT_EQ(writer->readLine(), "turn");
    }
  }
  for (auto& writer : writers) ASSERT_EQ(writer->wait(), 0);
  ASSERT_TRUE(std::filesystem::exists(path_ + LogManager::kPreviousFileSuffix)) << "no roll-over";
  expectNewestLinesKept(sharing.processes, true);
}

INSTANTIATE_TEST_SUITE_P(Processes, SharedLogTest,
                         ::testing::Values(SharingCase{"TwoTakingTurns", 2, 8}, SharingCase{"ThreeTakingTurns", 3, 5},
                                           SharingCase{"ThreeAtOnce", 3, kLines},
                                           SharingCase{"FourAtOnce", 4, kLines}),
                         [](const ::testing::TestParamInfo<SharingCase>& info) { return info.param.name; });

// The monotonic clock, which all processes share, in nanoseconds.
long long nowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A third process holds the log's lock, for less than the busy timeout,
// while writers come to it: either shared, while two writers find the file
// full (both then wait to roll it over), or exclusive, while it rolls the
// file over itself and a writer whose line fits comes to it.
struct LockedCase {
  const char* name;
  int held;  // LOCK_SH or LOCK_EX
  int writers;
  std::size_t found;  // bytes in the log before
  bool thirdRollsOver;
};

template <class Case>
class LogFolderTest : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    path_ = scratch_.path() + "MVNService.log";
    MVNService::GetLogger()->setLogFilePath("");  // nothing open or pending while children are forked
  }
  ScratchFolder scratch_;
  std::string path_;
};

class LockedLogTest : public LogFolderTest<LockedCase> {};

TEST_P(LockedLogTest, OneRollOverAndEveryLineInTheNewFile) {
  const LockedCase& locked = GetParam();
  std::string found;
  while (found.size() < locked.found) found += std::string(63, 'f') + "\n";
  found.resize(locked.found - 1);
  found += "\n";
  { std::ofstream(path_, std::ios::binary) << found; }
  { std::ofstream(path_ + LogManager::kPreviousFileSuffix, std::ios::binary) << "older\n"; }

  const std::string path = path_;
  ChildProcess third([&locked, path](int toParent, int fromParent) {
    const int fd = open(path.c_str(), O_RDWR);
    if (fd < 0 || flock(fd, locked.held) != 0) _exit(5);
    say(toParent, "held");
    waitForParent(fromParent);
    if (locked.thirdRollsOver && std::rename(path.c_str(), (path + LogManager::kPreviousFileSuffix).c_str()) != 0) _exit(6);
  });
  ASSERT_EQ(third.readLine(), "held");
  std::vector<std::unique_ptr<ChildProcess>> writers;
  for (int k = 0; k < locked.writers; ++k) {
    writers.push_back(std::make_unique<ChildProcess>([k, path](int toParent, int fromParent) {
      LogManager* logger = MVNService::GetLogger();
      logger->setLogFileLimit(kLimit);
      logger->setLogFilePath(path);
      waitForParent(fromParent);
      say(toParent, "writing");
      logger->appendError("Writer()", "writer " + std::to_string(k));
      say(toParent, std::to_string(nowNs()));
    }));
    ASSERT_TRUE(writers.back()->started());
    writers.back()->tell("go\n");
    ASSERT_EQ(writers.back()->readLine(), "writing");
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the writers come to the lock
  const long long released = nowNs();
  third.tell("release\n");
  ASSERT_EQ(third.wait(), 0);
  for (auto& writer : writers) {
    const std::string written = writer->readLine();
    ASSERT_FALSE(written.empty());
    EXPECT_GT(std::stoll(written), released) << "the writer did not wait for the lock";
    EXPECT_EQ(writer->wait(), 0);
  }

  EXPECT_EQ(bytesOf(path_ + LogManager::kPreviousFileSuffix), found);
  const std::string current = bytesOf(path_);
  const std::regex line("[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\\.[0-9]{6} ERROR Writer\\(\\) : writer ([0-9])\n");
  std::vector<bool> seen(locked.writers, false);
  for (auto next = std::sregex_iterator(current.begin(), current.end(), line); next != std::sregex_iterator(); ++next) {
    const int k = std::stoi((*next)[1]);
    ASSERT_LT(k, locked.writers);
    EXPECT_FALSE(seen[k]) << "twice: writer " << k;
    seen[k] = true;
  }
  EXPECT_EQ(std::count(seen.begin(), seen.end(), true), locked.writers) << current;
  const std::size_t lineBytes = std::string("2026-01-01 00:00:00.000000 ERROR Writer() : writer 0\n").size();
  EXPECT_EQ(current.size(), locked.writers * lineBytes) << current;  // nothing else
}

INSTANTIATE_TEST_SUITE_P(
    Lined, LockedLogTest,
    ::testing::Values(LockedCase{"TwoFindingItFull", LOCK_SH, 2, kLimit - 10, false},
                      LockedCase{"OneComingToARollOver", LOCK_EX, 1, kLimit / 2, true}),
    [](const ::testing::TestParamInfo<LockedCase>& info) { return info.param.name; });

// A process that keeps the log's lock, as one stopped midway or a reader
// that locks the file, holds each call that logs no longer than the busy
// timeout: past it a batch is written without the lock, and a roll-over
// waits for a batch that has the lock. Only the first call waits; the lines
// all land, whole, once.
class HeldLogTest : public LogFolderTest<int> {};  // the lock held: LOCK_SH or LOCK_EX

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0, end = 0; start < text.size(); start = end + 1) {
    end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

TEST_P(HeldLogTest, HoldsNoCallPastTheBusyTimeout) {
  const std::string found(kLimit / 2 - 1, 'f');
  { std::ofstream(path_, std::ios::binary) << found << "\n"; }
  const std::string path = path_;
  const int held = GetParam();
  ChildProcess holder([path, held](int toParent, int fromParent) {
    const int fd = open(path.c_str(), O_RDWR);
    if (fd < 0 || flock(fd, held) != 0) _exit(5);
    say(toParent, "held");
    pollfd parent{fromParent, POLLIN, 0};
    poll(&parent, 1, 8000);  // the lock is let go after 8 s at the latest
  });
  ASSERT_EQ(holder.readLine(), "held");

  LogManager* logger = MVNService::GetLogger();
  logger->setLogFileLimit(kLimit);
  logger->setLogFilePath(path_);
  const std::string longText(kLimit / 2, 'r');
  const struct {
    const char* name;
    std::function<void()> call;
  } calls[] = {{"an error line", [&] { logger->appendError("Held()", "error line"); }},
               {"a line flushed", [&] { logger->appendMsg("flushed line"); logger->flush(); }},
               {"a line past the limit", [&] { logger->appendError("Held()", longText); }}};
  const long long boundMs = kBusyTimeoutMs + 1000;
  long long allMs = 0;
  for (const auto& c : calls) {
    const auto start = std::chrono::steady_clock::now();
    c.call();
    const long long tookMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(tookMs, boundMs) << c.name;
    allMs += tookMs;
  }
  EXPECT_LT(allMs, boundMs) << "more than one call waited for the lock";
  holder.kill();  // lets go of the lock
  logger->appendError("Held()", "after the release");
  logger->setLogFilePath("");
  logger->setLogFileLimit(0);

  // The roll-over waited for the first batch after the release.
  const std::vector<std::string> previous = linesOf(bytesOf(path_ + LogManager::kPreviousFileSuffix));
  const std::vector<std::string> current = linesOf(bytesOf(path_));
  const std::string stamp = "[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\\.[0-9]{6} ";
  const std::vector<std::string> expectedPrevious = {found, stamp + "ERROR Held\\(\\) : error line",
                                                     stamp + "MSG flushed line", stamp + "ERROR Held\\(\\) : " + longText};
  ASSERT_EQ(previous.size(), expectedPrevious.size()) << bytesOf(path_ + LogManager::kPreviousFileSuffix);
  for (std::size_t i = 0; i < previous.size(); ++i)
    EXPECT_TRUE(std::regex_match(previous[i], std::regex(expectedPrevious[i]))) << previous[i];
  ASSERT_EQ(current.size(), 1u) << bytesOf(path_);
  EXPECT_TRUE(std::regex_match(current[0], std::regex(stamp + "ERROR Held\\(\\) : after the release"))) << current[0];
}

INSTANTIATE_TEST_SUITE_P(Lock, HeldLogTest, ::testing::Values(LOCK_SH, LOCK_EX),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(info.param == LOCK_SH ? "Shared" : "Exclusive");
                         });

}  // namespace
}  // namespace MarvaneSpace
