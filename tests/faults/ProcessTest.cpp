// Other processes: one killed in the middle of its writes, one holding a lock.
// Children are forked while the parent has no database open, and open their
// own connections.

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <thread>

#include "MVNService/InstanceDataManager.h"
#include "MVNService/MVNSession.h"
#include "MVNService/StringHelper.h"
#include "ProbeRecord.h"
#include "StoredFile.h"
#include "TestWorld.h"

namespace MarvaneSpace {
namespace {

// A forked child running `work` with a pipe to the parent and one from it.
class ChildProcess {
 public:
  explicit ChildProcess(const std::function<void(int toParent, int fromParent)>& work) {
    int up[2], down[2];
    if (pipe(up) != 0 || pipe(down) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(up[0]);
      close(down[1]);
      work(up[1], down[0]);
      _exit(0);
    }
    close(up[1]);
    close(down[0]);
    fromChild_ = up[0];
    toChild_ = down[1];
  }

  ~ChildProcess() {
    if (pid_ > 0) kill();
    close(fromChild_);
    close(toChild_);
  }

  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return pid_ > 0; }

  // The next line the child wrote, without its end; "" once the child is gone.
  std::string readLine() {
    std::string line;
    char c;
    while (read(fromChild_, &c, 1) == 1 && c != '\n') line += c;
    return line;
  }

  void tell(const std::string& text) { EXPECT_EQ(write(toChild_, text.data(), text.size()), static_cast<ssize_t>(text.size())); }

  void kill() {
    ::kill(pid_, SIGKILL);
    wait();
  }

  // The child's exit status.
  int wait() {
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return status;
  }

 private:
  pid_t pid_ = -1;
  int fromChild_ = -1;
  int toChild_ = -1;
};

void say(int fd, const std::string& line) {
  const std::string text = line + "\n";
  if (write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) _exit(3);
}

// Blocks until the parent writes a line or goes away.
void waitForParent(int fromParent) {
  char c;
  while (read(fromParent, &c, 1) == 1 && c != '\n') {
  }
}

class ProcessTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    path_ = createModelFile("shared.QRTP");
    facade_.reset();  // nothing open while children are forked
  }

  void startFacade() {
    facade_ = std::make_unique<MarvaneNew>(configPath_);
    ASSERT_EQ(MarvaneNew::setCurrentWorkDB(path_, 1).code, 0);
  }

  std::string path_;
};

constexpr int kBatchRows = 40;
constexpr int kImmediateSaves = 5;

// Deferred batches and immediate saves, for ever; reports each commit's ids
// ("batch N: ids" or "single N: id") once it returned success.
void writeUntilKilled(const std::string& config, const std::string& path, int toParent) {
  MarvaneNew facade(config);
  if (MarvaneNew::setCurrentWorkDB(path, 1).code != 0) _exit(2);
  for (int round = 0;; ++round) {
    const std::string batch = "batch " + std::to_string(round);
    for (int i = 0; i < kBatchRows; ++i) {
      ProbeRecordDAO record;
      record.Note = batch;
      record.Count = i;
      if (record.save(1).code != 0) _exit(4);
    }
    const ResultMsg committed = MarvaneNew::updateCommit();
    if (committed.code != 0) _exit(5);
    say(toParent, batch + ":" + committed.message);
    for (int i = 0; i < kImmediateSaves; ++i) {
      ProbeRecordDAO record;
      record.Note = "single " + std::to_string(round) + "-" + std::to_string(i);
      if (record.save(0).code != 0) _exit(6);
      say(toParent, record.Note + ":" + std::to_string(record.id));
    }
  }
}

TEST_F(ProcessTest, AKilledWriterLosesNoCommittedRowAndLeavesNoPartOfABatch) {
  const int kReportsBeforeKill[] = {1, 2, 3, 5, 7, 8, 12, 13};
  const int kDelayMicros[] = {0, 300, 1500, 50, 4000, 700, 2500, 100};
  std::map<std::string, std::set<std::string>> reported;  // note -> ids
  for (std::size_t crash = 0; crash < std::size(kReportsBeforeKill); ++crash) {
    SCOPED_TRACE("crash " + std::to_string(crash));
    {
      ChildProcess writer([&](int toParent, int) { writeUntilKilled(configPath_, path_, toParent); });
      ASSERT_TRUE(writer.started());
      auto note = [&](const std::string& line) {
        const std::size_t colon = line.find(':');
        for (const std::string& id : StringHelper::splitString(line.substr(colon + 1), ";")) {
          reported["crash " + std::to_string(crash) + " " + line.substr(0, colon)].insert(id);
        }
      };
      for (int i = 0; i < kReportsBeforeKill[crash]; ++i) {
        const std::string line = writer.readLine();
        ASSERT_NE(line, "") << "the writer died";
        note(line);
      }
      std::this_thread::sleep_for(std::chrono::microseconds(kDelayMicros[crash]));
      writer.kill();
      for (std::string line = writer.readLine(); !line.empty(); line = writer.readLine()) note(line);
    }
    ASSERT_EQ(StoredFile::integrity(path_), "ok");
    // Tag this crash's rows so that the next writer's rounds are told apart.
    StoredFile::rows(path_, "UPDATE T_FaultProbe_1 SET CNote_1 = 'crash " + std::to_string(crash) +
                                " ' || CNote_1 WHERE CNote_1 NOT LIKE 'crash %'");
  }

  std::map<std::string, std::set<std::string>> stored;
  for (const std::string& row : StoredFile::rows(path_, "SELECT CNote_1, id FROM T_FaultProbe_1")) {
    const std::size_t bar = row.find('|');
    stored[row.substr(0, bar)].insert(row.substr(bar + 1));
  }
  for (const auto& [note, ids] : reported) {
    EXPECT_EQ(stored[note], ids) << note << " was reported committed";
  }
  std::map<std::string, int> unreportedPerCrash;
  for (const auto& [note, ids] : stored) {
    if (reported.count(note)) continue;
    // Killed after its commit, before the report: whole, and one per crash.
    ++unreportedPerCrash[note.substr(0, note.find(' ', 6))];
    EXPECT_EQ(ids.size(), note.find(" batch ") != std::string::npos ? std::size_t{kBatchRows} : std::size_t{1})
        << note << " is stored in part";
  }
  for (const auto& [crash, count] : unreportedPerCrash) EXPECT_EQ(count, 1) << crash;
}

struct Holder {
  const char* name;
  const char* sql;  // what the other process runs and keeps open
  bool deferredSave;  // else an immediate save
};

void PrintTo(const Holder& holder, std::ostream* out) { *out << holder.name; }

class LockTest : public ProcessTest, public ::testing::WithParamInterface<Holder> {};

TEST_P(LockTest, ASaveAnswersWithinTheBusyTimeoutAndWorksOnceTheLockIsGone) {
  const Holder& holder = GetParam();
  ChildProcess other([&](int toParent, int fromParent) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    const bool locked = sqlite3_exec(db, holder.sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    say(toParent, locked ? "locked" : sqlite3_errmsg(db));
    waitForParent(fromParent);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  });
  ASSERT_TRUE(other.started());
  ASSERT_EQ(other.readLine(), "locked");
  startFacade();

  ProbeRecordDAO record;
  record.Note = "while locked";
  const auto start = std::chrono::steady_clock::now();
  ResultMsg refused = record.save(holder.deferredSave ? 1 : 0);
  if (holder.deferredSave && refused.code == 0) refused = MarvaneNew::updateCommit();
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_NE(refused.code, 0);
  EXPECT_NE(refused.message.find("database is locked"), std::string::npos) << refused.message;
  EXPECT_GE(waited, std::chrono::milliseconds(1500));
  EXPECT_LT(waited, std::chrono::seconds(10));
  EXPECT_EQ(MarvaneNew::getCurrentWorkDBIDM()->getPSession()->sqlText, "");

  other.tell("release\n");
  EXPECT_EQ(other.wait(), 0);
  ProbeRecordDAO after;
  after.Note = "after the lock";
  EXPECT_EQ(after.save(holder.deferredSave ? 1 : 0).code, 0);
  EXPECT_EQ(MarvaneNew::updateCommit().code, 0);
  MarvaneNew::setCurrentWorkDB("", 0);
  EXPECT_EQ(StoredFile::rows(path_, "SELECT CNote_1 FROM T_FaultProbe_1"), std::vector<std::string>{"after the lock"});
}

INSTANTIATE_TEST_SUITE_P(
    OtherProcess, LockTest,
    ::testing::Values(Holder{"WriterHoldsTheWriteLock", "BEGIN IMMEDIATE; INSERT INTO T_FaultProbe_1 (CNote_1) VALUES ('other')", false},
                      Holder{"ReaderHoldsTheFileWhileABatchCommits", "BEGIN; SELECT count(*) FROM T_FaultProbe_1", true}),
    [](const ::testing::TestParamInfo<Holder>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace MarvaneSpace
