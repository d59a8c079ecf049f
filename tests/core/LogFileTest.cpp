// The log file stays within the size limit of the service: it rolls over to
// a previous file, and no line is lost on the way.

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include "MVNService/LogManager.h"
#include "MVNService/MVNService.h"
#include "TestWorld.h"
#include "workspace/BlobTestDAO.h"

namespace MarvaneSpace {
namespace {

std::string bytesOf(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

constexpr std::int64_t kLimit = 4096;

class LogFileTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    path_ = scratch_->path() + "bounded.log";
    previous_ = path_ + LogManager::kPreviousFileSuffix;
  }
  void TearDown() override {
    MVNService::GetLogger()->setLogFileLimit(0);
    TestWorld::TearDown();
  }

  // The service's settings, taken up as at start-up.
  void logTo(const std::string& path, std::int64_t limit) {
    MVNService* service = MarvaneNew::getCurrService();
    service->logFilePath = path;
    service->logFileLimit = limit;
    service->initial();
  }

  // The observed lines from the end backwards, as many as `bytes` holds.
  std::string newestLines(std::size_t bytes) const {
    std::string tail;
    const auto& lines = log_->lines();
    for (auto line = lines.rbegin(); line != lines.rend() && tail.size() < bytes; ++line) tail.insert(0, *line);
    return tail;
  }

  std::string path_;
  std::string previous_;
};

TEST_F(LogFileTest, HoldsTheNewestLinesAndItsPreviousFileTheOnesBefore) {
  openNewWorkFile();
  logTo(path_, kLimit);
  log_->clear();
  for (int i = 0; i < 200; ++i) {
    BlobTestDAO record;
    record.IntData = i;
    ASSERT_EQ(record.save(0).code, 0);
  }
  BlobTestDAO ghost;
  ghost.id = 100000;
  ASSERT_NE(ghost.save(0).code, 0);
  ASSERT_TRUE(log_->lines().back().find("RUN_END:T_BlobTest_114::save()") != std::string::npos);
  const std::string errorLine = log_->lines()[log_->lines().size() - 2];
  ASSERT_NE(errorLine.find(" ERROR "), std::string::npos);

  std::size_t written = 0;
  for (const std::string& line : log_->lines()) written += line.size();
  ASSERT_GT(written, 4 * static_cast<std::size_t>(kLimit));

  MVNService::GetLogger()->flush();
  const std::string current = bytesOf(path_);
  const std::string previous = bytesOf(previous_);
  EXPECT_LE(current.size(), static_cast<std::size_t>(kLimit));
  EXPECT_LE(previous.size(), static_cast<std::size_t>(kLimit));
  EXPECT_GT(previous.size() + current.size(), static_cast<std::size_t>(kLimit));
  // Whole lines, the newest ones, none dropped at the turn of the file.
  EXPECT_EQ(previous + current, newestLines(previous.size() + current.size()));
  EXPECT_EQ(previous.rfind('\n'), previous.size() - 1);
  EXPECT_NE(current.find(errorLine), std::string::npos);
}

TEST_F(LogFileTest, ErrorLinesReachTheFileAtOnce) {
  logTo(path_, kLimit);
  log_->clear();
  MarvaneNew::LOGGER()->appendMsg("buffered");
  MarvaneNew::LOGGER()->appendError("Here()", "broken");
  EXPECT_EQ(bytesOf(path_), log_->lines()[0] + log_->lines()[1]);
  MarvaneNew::LOGGER()->appendMsg("still buffered");
  EXPECT_EQ(bytesOf(path_).size(), log_->lines()[0].size() + log_->lines()[1].size());
}

// The size a file has when the logger opens it counts; the previous file is
// replaced; a line longer than the limit is written whole.
TEST_F(LogFileTest, AFileFoundFullRollsOverAtItsFirstLine) {
  const std::string found(kLimit - 10, 'x');
  { std::ofstream(path_, std::ios::binary) << found; }
  { std::ofstream(previous_, std::ios::binary) << "older"; }
  logTo(path_, kLimit);
  log_->clear();
  MarvaneNew::LOGGER()->appendError("Here()", "first");
  EXPECT_EQ(bytesOf(previous_), found);
  EXPECT_EQ(bytesOf(path_), log_->lines()[0]);

  const std::string longText(2 * kLimit, 'y');
  MarvaneNew::LOGGER()->appendError("Here()", longText);
  EXPECT_EQ(bytesOf(previous_), log_->lines()[0]);
  EXPECT_EQ(bytesOf(path_), log_->lines()[1]);
}

// Lines wait in a buffer of 64 KiB: those that fill it go out together, a
// line longer than the buffer goes out whole, and every line reaches the
// file in order, made of its pieces as one text would make it.
TEST_F(LogFileTest, BufferedLinesReachTheFileWholeAndInOrder) {
  logTo(path_, 1 << 24);
  log_->clear();
  LogManager* logger = MarvaneNew::LOGGER();
  const std::string piece(1000, 'p');
  for (int i = 0; i < 70; ++i) logger->appendMsg({"RUN:", piece, std::to_string(i)});
  const std::size_t filled = bytesOf(path_).size();
  EXPECT_GT(filled, 60000u);  // the full buffer went out in one piece,
  EXPECT_LE(filled, 65536u);  // the lines that did not fit wait
  logger->appendMsg(std::string(100000, 'L'));
  logger->appendMsg("after the long line");
  logger->flush();

  std::string expected;
  for (const std::string& line : log_->lines()) expected += line;
  EXPECT_EQ(bytesOf(path_), expected);
  ASSERT_EQ(log_->lines().size(), 72u);
  EXPECT_NE(log_->lines()[5].find(" MSG RUN:" + piece + "5\n"), std::string::npos);
  EXPECT_EQ(log_->lines()[70].size(), log_->lines()[71].size() - std::string("after the long line").size() + 100000);
}

// A relative path names the file of the folder current at the first line:
// lines still buffered when the process moves to another folder, and the
// roll-overs after, stay with that file.
TEST_F(LogFileTest, ARelativePathStaysWithTheFolderOfItsFirstLine) {
  logTo("relative.log", kLimit);
  log_->clear();
  LogManager* logger = MarvaneNew::LOGGER();
  logger->appendMsg("buffered in the first folder");
  const std::string other = scratch_->path() + "other/";
  std::filesystem::create_directory(other);
  std::filesystem::current_path(other);
  logger->appendError("Here()", "written from the other folder");
  for (int i = 0; bytesOf(scratch_->path() + "relative.log" + LogManager::kPreviousFileSuffix).empty() && i < 100; ++i) {
    logger->appendError("Here()", std::string(200, 'r'));
  }

  EXPECT_FALSE(std::filesystem::exists(other + "relative.log"));
  EXPECT_FALSE(std::filesystem::exists(other + "relative.log" + LogManager::kPreviousFileSuffix));
  const std::string both = bytesOf(scratch_->path() + "relative.log" + LogManager::kPreviousFileSuffix) +
                           bytesOf(scratch_->path() + "relative.log");
  EXPECT_EQ(both.rfind(log_->lines()[0], 0), 0u) << "the first lines are not at the start of the two files";
  EXPECT_NE(both.find(log_->lines()[1]), std::string::npos);
}

// What keeps the log's path from being opened for a while, done while a
// file is open there; returns what undoes it. The lines written meanwhile
// go on to the file open, at the path followed by `keptAt` by then; once
// the cause is gone and a second has passed, lines land at the path.
struct ReopenCase {
  const char* name;
  std::function<void()> (*cause)(const std::string& path);
  const char* keptAt;
};

const ReopenCase kReopenCases[] = {
    {"FolderRenamedAwayAndBack",
     [](const std::string& path) -> std::function<void()> {
       const std::string folder = std::filesystem::path(path).parent_path().string();
       std::filesystem::rename(folder, folder + ".away");
       return [folder] { std::filesystem::rename(folder + ".away", folder); };
     },
     ""},
    {"FolderTakingItsName",
     [](const std::string& path) -> std::function<void()> {
       std::filesystem::rename(path, path + LogManager::kPreviousFileSuffix);
       std::filesystem::create_directory(path);
       return [path] { std::filesystem::remove(path); };
     },
     LogManager::kPreviousFileSuffix},
    // Another process rolled the log over while no file more can be opened.
    {"OpenFileLimitAfterARollOver",
     [](const std::string& path) -> std::function<void()> {
       std::filesystem::rename(path, path + LogManager::kPreviousFileSuffix);
       rlimit saved{};
       getrlimit(RLIMIT_NOFILE, &saved);
       const int lowestFree = ::open("/dev/null", O_RDONLY);
       ::close(lowestFree);
       rlimit lowered = saved;
       lowered.rlim_cur = static_cast<rlim_t>(lowestFree);
       EXPECT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
       return [saved] { EXPECT_EQ(setrlimit(RLIMIT_NOFILE, &saved), 0); };
     },
     LogManager::kPreviousFileSuffix},
};

void PrintTo(const ReopenCase& reopen, std::ostream* out) { *out << reopen.name; }

class LogReopenTest : public LogFileTest, public ::testing::WithParamInterface<ReopenCase> {};

TEST_P(LogReopenTest, WritesOnTheOpenFileAndTakesUpThePathOnceItOpens) {
  const std::string folder = scratch_->path() + "logs/";
  std::filesystem::create_directory(folder);
  const std::string path = folder + "reopened.log";
  logTo(path, kLimit);
  log_->clear();
  LogManager* logger = MarvaneNew::LOGGER();
  logger->appendError("Before()", "opened");
  const std::function<void()> undo = GetParam().cause(path);
  logger->appendMsg("while the path cannot be opened");
  logger->appendError("During()", "still");
  undo();
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  logger->appendError("After()", "the path opens again");

  ASSERT_EQ(log_->lines().size(), 4u);
  const auto& lines = log_->lines();
  EXPECT_EQ(bytesOf(path + GetParam().keptAt).find(lines[1] + lines[2]), lines[0].size()) << "not kept in the open file";
  EXPECT_EQ(bytesOf(path + LogManager::kPreviousFileSuffix) + bytesOf(path), lines[0] + lines[1] + lines[2] + lines[3]);
  const std::string atPath = bytesOf(path);
  EXPECT_EQ(atPath.substr(atPath.size() - std::min(atPath.size(), lines[3].size())), lines[3]) << "not at the path";
}

INSTANTIATE_TEST_SUITE_P(Causes, LogReopenTest, ::testing::ValuesIn(kReopenCases),
                         [](const ::testing::TestParamInfo<ReopenCase>& info) { return info.param.name; });

// A path that cannot be opened at the first line is tried again, a second
// later: the lines before are only observed, the lines after land there.
TEST_F(LogFileTest, AnUnwritablePathIsTriedAgainASecondLater) {
  const std::string path = scratch_->path() + "later/first.log";
  logTo(path, kLimit);
  log_->clear();
  LogManager* logger = MarvaneNew::LOGGER();
  logger->appendError("Before()", "no folder yet");
  std::filesystem::create_directory(scratch_->path() + "later");
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  logger->appendError("After()", "the folder made");
  ASSERT_EQ(log_->lines().size(), 2u);
  EXPECT_EQ(bytesOf(path), log_->lines()[1]);
}

TEST(LogFileLimit, IsASettingOfTheServiceWithADefault) {
  ScratchFolder scratch;
  const char* saved = std::getenv("MVN_LOG_LIMIT");
  const std::string savedValue = saved ? saved : "";
  const struct {
    std::int64_t set;
    const char* environment;
    std::int64_t taken;
  } cases[] = {{0, nullptr, LogManager::kDefaultFileLimit}, {0, "5000", 5000},
               {0, "junk", LogManager::kDefaultFileLimit}, {0, "-4", LogManager::kDefaultFileLimit},
               {123, "5000", 123}};
  for (const auto& c : cases) {
    if (c.environment) setenv("MVN_LOG_LIMIT", c.environment, 1);
    else unsetenv("MVN_LOG_LIMIT");
    MVNService service;
    service.logFilePath = scratch.path() + "service.log";
    service.logFileLimit = c.set;
    service.initial();
    EXPECT_EQ(service.logFileLimit, c.taken) << (c.environment ? c.environment : "(none)");
  }
  if (saved) setenv("MVN_LOG_LIMIT", savedValue.c_str(), 1);
  else unsetenv("MVN_LOG_LIMIT");
  MVNService::GetLogger()->setLogFilePath("");
  MVNService::GetLogger()->setLogFileLimit(0);
}

}  // namespace
}  // namespace MarvaneSpace
