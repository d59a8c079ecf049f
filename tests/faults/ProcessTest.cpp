// Other processes: one killed in the middle of its writes, one holding a lock.
// Children are forked while the parent has no database open, and open their
// own connections.

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <thread>

#include "ChildProcess.h"
#include "FaultVfs.h"
#include "MVNService/InstanceDataManager.h"
#include "MVNService/MVNSession.h"
#include "MVNService/StringHelper.h"
#include "ProbeRecord.h"
#include "StoredFile.h"
#include "TestWorld.h"
#include "core/DAO.h"
#include "workspace/ProjectDAO.h"
#include "workspace/TaskDAO.h"

namespace MarvaneSpace {
namespace {

// Another process with a connection of its own to `path` that, when told
// to, runs `sql` and keeps what it took until told again.
class LockHolder {
 public:
  // The lambda runs in the child and captures copies of both strings. Its two waits pair with
  // lock() and release(), which must therefore be called in that order, once each.
  LockHolder(const std::string& path, const std::string& sql)
      : child_([path, sql](int toParent, int fromParent) {
          sqlite3* db = nullptr;
          sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
          waitForParent(fromParent);
          // sqlite3_exec runs all statements of the string. A transaction that `sql` begins and
          // does not end stays open, and with it the lock, until the rollback below.
          const bool locked = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
          say(toParent, locked ? "locked" : sqlite3_errmsg(db));
          waitForParent(fromParent);
          // Undoes what `sql` wrote, so a row inserted by the other process never shows up in the
          // rows a test expects.
          sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
          sqlite3_close(db);
        }) {}

  bool started() const { return child_.started(); }
  // "locked" once the other process holds what `sql` took, else its error.
  std::string lock() {
    // Blocks until the child has answered, so the lock is already held when this returns "locked".
    child_.tell("lock\n");
    return child_.readLine();
  }
  // Waits for the child to end, so its connection is closed and its lock gone on return. The
  // result is 0 when the child ended normally.
  int release() {
    child_.tell("release\n");
    return child_.wait();
  }

 private:
  ChildProcess child_;
};

class ProcessTest : public TestWorld {
 protected:
  // The facade is needed to create the model file and is dropped right after. A SQLite connection
  // must not be carried across a fork, so each test forks first and calls startFacade() or builds
  // a facade afterwards.
  void SetUp() override {
    TestWorld::SetUp();
    path_ = createModelFile("shared.QRTP");
    facade_.reset();  // nothing open while children are forked
  }

  void startFacade() {
    facade_ = std::make_unique<MarvaneNew>(configPath_);
    ASSERT_EQ(MarvaneNew::setCurrentWorkDB(path_, 1).code, 0);
  }

  // Forks the other process while nothing is open here.
  void startOtherProcess(const std::string& sql) {
    other_ = std::make_unique<LockHolder>(path_, sql);
    ASSERT_TRUE(other_->started());
  }

  std::string path_;
  std::unique_ptr<LockHolder> other_;
};

// Both the writer and the check for partly stored batches use this count.
constexpr int kBatchRows = 40;
constexpr int kImmediateSaves = 5;

// Deferred batches and immediate saves, for ever; reports each commit's ids
// ("batch N: ids" or "single N: id") once it returned success.
void writeUntilKilled(const std::string& config, const std::string& path, int toParent) {
  // Built in the child after the fork, so its connections are the child's own.
  MarvaneNew facade(config);
  // The _exit calls end the child without running destructors, so no cleanup commits or rolls back
  // anything on the way out.
  if (MarvaneNew::setCurrentWorkDB(path, 1).code != 0) _exit(2);
  for (int round = 0;; ++round) {
    const std::string batch = "batch " + std::to_string(round);
    for (int i = 0; i < kBatchRows; ++i) {
      ProbeRecordDAO record;
      record.Note = batch;
      record.Count = i;
      // save(1) only queues the insert in the session; the updateCommit() below stores the 40 rows
      // in one transaction.
      if (record.save(1).code != 0) _exit(4);
    }
    const ResultMsg committed = MarvaneNew::updateCommit();
    if (committed.code != 0) _exit(5);
    // Reported only after the commit, so a reported row must be in the file. A kill between the
    // two leaves one commit stored but unreported.
    say(toParent, batch + ":" + committed.message);
    for (int i = 0; i < kImmediateSaves; ++i) {
      ProbeRecordDAO record;
      record.Note = "single " + std::to_string(round) + "-" + std::to_string(i);
      if (record.save(0).code != 0) _exit(6);
      say(toParent, record.Note + ":" + std::to_string(record.id));
    }
  }
}

// Kills a writer eight times on the same file, each time at another point. Afterwards the ids it
// reported are compared with the rows found in the file, in both directions.
TEST_F(ProcessTest, AKilledWriterLosesNoCommittedRowAndLeavesNoPartOfABatch) {
  // A round makes six reports, one batch and five singles. After 1 report the writer goes on to
  // the singles of round 0; after 12 it goes on to the batch of round 2.
  const int kReportsBeforeKill[] = {1, 2, 3, 5, 7, 8, 12, 13};
  // Read with the same index as the array above, so both need the same length. The delay moves the
  // kill to varying points within the following writes.
  const int kDelayMicros[] = {0, 300, 1500, 50, 4000, 700, 2500, 100};
  std::map<std::string, std::set<std::string>> reported;  // note -> ids
  for (std::size_t crash = 0; crash < std::size(kReportsBeforeKill); ++crash) {
    SCOPED_TRACE("crash " + std::to_string(crash));
    {
      ChildProcess writer([&](int toParent, int) { writeUntilKilled(configPath_, path_, toParent); });
      ASSERT_TRUE(writer.started());
      // In crash 0, the line "batch 3:7;8;9" adds the ids 7, 8 and 9 under "crash 0 batch 3". The
      // key has the form that the UPDATE below gives to the stored notes.
      auto note = [&](const std::string& line) {
        const std::size_t colon = line.find(':');
        for (const std::string& id : StringHelper::splitString(line.substr(colon + 1), ";")) {
          reported["crash " + std::to_string(crash) + " " + line.substr(0, colon)].insert(id);
        }
      };
      for (int i = 0; i < kReportsBeforeKill[crash]; ++i) {
        const std::string line = writer.readLine();
        // An empty line means that the pipe ended before the expected number of reports came.
        ASSERT_NE(line, "") << "the writer died";
        note(line);
      }
      std::this_thread::sleep_for(std::chrono::microseconds(kDelayMicros[crash]));
      writer.kill();
      // Reports sent before the kill are still in the pipe. Without reading them, their commits
      // would count as unreported and could exceed the one allowed per crash.
      for (std::string line = writer.readLine(); !line.empty(); line = writer.readLine()) note(line);
    }
    ASSERT_EQ(StoredFile::integrity(path_), "ok");
    // Tag this crash's rows so that the next writer's rounds are told apart.
    StoredFile::rows(path_, "UPDATE T_FaultProbe_1 SET CNote_1 = 'crash " + std::to_string(crash) +
                                " ' || CNote_1 WHERE CNote_1 NOT LIKE 'crash %'");
  }

  std::map<std::string, std::set<std::string>> stored;
  for (const std::string& row : StoredFile::rows(path_, "SELECT CNote_1, id FROM T_FaultProbe_1")) {
    // A row reads "crash 0 single 0-1|41": the note, a bar, the id. The notes themselves contain
    // no bar.
    const std::size_t bar = row.find('|');
    stored[row.substr(0, bar)].insert(row.substr(bar + 1));
  }
  // The sets must be equal: a missing id is a lost row, an additional one a row that was never
  // reported with this note.
  for (const auto& [note, ids] : reported) {
    EXPECT_EQ(stored[note], ids) << note << " was reported committed";
  }
  // Keyed by the crash alone: the search for a space starts at index 6, on the number, so "crash 3
  // batch 7" is cut to "crash 3".
  std::map<std::string, int> unreportedPerCrash;
  for (const auto& [note, ids] : stored) {
    if (reported.count(note)) continue;
    // Killed after its commit, before the report: whole, and one per crash.
    ++unreportedPerCrash[note.substr(0, note.find(' ', 6))];
    // A batch must be there with all 40 rows, a single save with its one row.
    EXPECT_EQ(ids.size(), note.find(" batch ") != std::string::npos ? std::size_t{kBatchRows} : std::size_t{1})
        << note << " is stored in part";
  }
  // A crash without unreported notes has no entry here, so the check means at most one per crash.
  for (const auto& [crash, count] : unreportedPerCrash) EXPECT_EQ(count, 1) << crash;
}

// BEGIN alone takes no lock in SQLite; the SELECT takes the shared one, and the open transaction
// keeps it.
constexpr const char* kReadTransaction = "BEGIN; SELECT count(*) FROM T_FaultProbe_1";
// Shuts out readers as well as writers, so even looking up a row or checking the version meets the
// lock.
constexpr const char* kExclusiveLock = "BEGIN EXCLUSIVE";

ProbeRecordDAO probe(const std::string& note, int count = 0) {
  ProbeRecordDAO record;
  record.Note = note;
  record.Count = count;
  return record;
}

// "id|note" of every stored probe row, in id order.
std::vector<std::string> storedProbes(const std::string& path) {
  return StoredFile::rows(path, "SELECT id, CNote_1 FROM T_FaultProbe_1 ORDER BY id");
}

TEST_F(ProcessTest, AnInsertWhileAnotherProcessWritesAnswersWithinTheBusyTimeout) {
  startOtherProcess("BEGIN IMMEDIATE; INSERT INTO T_FaultProbe_1 (CNote_1) VALUES ('other')");
  // The lock is taken before the facade opens the file: a pending write in another process must
  // not hinder opening.
  ASSERT_EQ(other_->lock(), "locked");
  startFacade();

  ProbeRecordDAO record = probe("while locked");
  const auto start = std::chrono::steady_clock::now();
  const ResultMsg refused = record.save(0);
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(refused.code, SQLITE_BUSY);
  EXPECT_NE(refused.message.find("database is locked"), std::string::npos) << refused.message;
  // The lower bound shows that the save really waited for the lock instead of failing at once; the
  // upper one that it gave up in reasonable time.
  EXPECT_GE(waited, std::chrono::milliseconds(1500));
  EXPECT_LT(waited, std::chrono::seconds(10));
  // The insert itself was refused: nothing waits for a later commit.
  EXPECT_EQ(MarvaneNew::getCurrentWorkDBIDM()->getPSession()->sqlText, "");

  EXPECT_EQ(other_->release(), 0);
  ProbeRecordDAO after = probe("after the lock");
  EXPECT_EQ(after.save(0).code, 0);
  MarvaneNew::setCurrentWorkDB("", 0);
  // Neither the refused record nor the row "other", which was rolled back on release, may appear.
  EXPECT_EQ(storedProbes(path_), std::vector<std::string>{std::to_string(after.id) + "|after the lock"});
}

// Before each road commits, the work database holds the stored row "kept"
// and the pending inserts "first" and "second"; another process reads the
// file the whole time, so that the commit cannot take the write lock.
struct CommitRoad {
  const char* name;
  std::function<ResultMsg(ProbeRecordDAO& kept, const std::string& otherProject)> commit;
  // Without the " : " that follows it in the log; the test adds that.
  const char* logLocation;  // of the error line the busy commit leaves
  std::vector<std::string> storedNotes;  // in id order, once committed after the lock
  std::size_t insertedIds;               // that commit lists the last rows' ids
};

void PrintTo(const CommitRoad& road, std::ostream* out) { *out << road.name; }

// Adds the road as a parameter and keeps the fork rules of ProcessTest.
class BusyCommitTest : public ProcessTest, public ::testing::WithParamInterface<CommitRoad> {};

// Each road runs into the reader's lock and must fail without losing anything: same work database,
// same ids, statements still pending. Once the reader has gone, a plain updateCommit() must store
// everything that had been queued.
TEST_P(BusyCommitTest, KeepsThePendingChangesAndTheNextCommitStoresThemWithTheirIds) {
  const CommitRoad& road = GetParam();
  std::filesystem::create_directory(scratch_->path() + "tasks");
  // A facade for making the files only. It has to be gone before startOtherProcess() forks, and
  // startFacade() then builds the one under test.
  facade_ = std::make_unique<MarvaneNew>(configPath_);
  const std::string otherProject = createModelFile("other.QRTP");
  createModelFile("tasks/task.qrtt", "TD");
  facade_.reset();
  startOtherProcess(kReadTransaction);
  startFacade();

  ProbeRecordDAO kept = probe("kept");
  ASSERT_EQ(kept.save(0).code, 0);
  const int keptId = kept.id;
  ProbeRecordDAO first = probe("first");
  ProbeRecordDAO second = probe("second");
  ASSERT_EQ(first.save(1).code, 0);
  ASSERT_EQ(second.save(1).code, 0);
  // Only now does the other process start to read; earlier, its lock would have stopped the commit
  // of "kept" as well.
  ASSERT_EQ(other_->lock(), "locked");
  // Leaves just the lines of the road itself to be counted.
  log_->clear();

  const ResultMsg busy = road.commit(kept, otherProject);
  EXPECT_EQ(busy.code, SQLITE_BUSY) << busy.message;
  EXPECT_NE(busy.message.find("database is locked"), std::string::npos) << busy.message;
  EXPECT_EQ(log_->count(std::string(road.logLocation) + " : "), 1u);
  // A failed update or delete must not touch the id of the record either.
  EXPECT_EQ(kept.id, keptId);
  // Holds also for the roads that close the work database or open another: with changes that could
  // not be stored, the old one stays open.
  ASSERT_EQ(MarvaneNew::getCurrentWorkDB(), path_);
  EXPECT_NE(MarvaneNew::getCurrentWorkDBIDM()->getPSession()->sqlText, "");

  ASSERT_EQ(other_->release(), 0);
  const ResultMsg committed = MarvaneNew::updateCommit();
  ASSERT_EQ(committed.code, 0) << committed.message;
  // Closes the session's connection before the file is read through another one.
  ASSERT_EQ(MarvaneNew::setCurrentWorkDB("", 0).code, 0);
  const std::vector<std::string> stored = storedProbes(path_);
  std::vector<std::string> notes;
  for (const std::string& row : stored) notes.push_back(row.substr(row.find('|') + 1));
  EXPECT_EQ(notes, road.storedNotes);
  ASSERT_GE(stored.size(), road.insertedIds);
  std::vector<int> lastIds;
  // The inserted rows come last in id order. For ImmediateInsert, 4 rows are stored and 3 were
  // pending, so i runs from 1 to 3 and skips "kept".
  for (std::size_t i = stored.size() - road.insertedIds; i < stored.size(); ++i) {
    // stoi stops at the bar, so "12|first" gives 12.
    lastIds.push_back(std::stoi(stored[i]));
  }
  // The message must name the ids in the order in which the rows were inserted.
  EXPECT_EQ(DAO::returnMsgToVId(committed.message), lastIds) << committed.message;
}

// Shared by the three roads that fail while closing the current work database: closing it,
// switching to another project, and listing tasks.
const char* const kWorkClosed = "MarvaneNew::setCurrentWorkDB():_spCurrWorkDBIDM->deletePSession() ";

INSTANTIATE_TEST_SUITE_P(
    OtherProcessReads, BusyCommitTest,
    ::testing::Values(
        CommitRoad{"UpdateCommit", [](ProbeRecordDAO&, const std::string&) { return MarvaneNew::updateCommit(); },
                   "MarvaneNew::updateCommit() ", {"kept", "first", "second"}, 2},
        CommitRoad{"ImmediateInsert",
                   [](ProbeRecordDAO&, const std::string&) {
                     ProbeRecordDAO third = probe("third");
                     const ResultMsg result = third.save(0);
                     // The record gets no id, as its commit failed, but its insert stays queued.
                     // That is why "third" is among the stored notes and three ids are expected.
                     EXPECT_EQ(third.id, -1);
                     return result;
                   },
                   "T_FaultProbe_1DAO::insert()::commit()", {"kept", "first", "second", "third"}, 3},
        CommitRoad{"ImmediateUpdate",
                   [](ProbeRecordDAO& kept, const std::string&) {
                     kept.Note = "changed";
                     return kept.save(0);
                   },
                   "T_FaultProbe_1DAO::update()::commit()", {"changed", "first", "second"}, 2},
        CommitRoad{"ImmediateDelete", [](ProbeRecordDAO& kept, const std::string&) { return kept.delself(0); },
                   "T_FaultProbe_1DAO::delself()::commit()", {"first", "second"}, 2},
        CommitRoad{"ClosingTheWorkDatabase",
                   [](ProbeRecordDAO&, const std::string&) { return MarvaneNew::setCurrentWorkDB("", 1); },
                   kWorkClosed, {"kept", "first", "second"}, 2},
        CommitRoad{"OpeningAnotherProject",
                   [](ProbeRecordDAO&, const std::string& otherProject) {
                     return MarvaneNew::setCurrentWorkDB(otherProject, 1);
                   },
                   kWorkClosed, {"kept", "first", "second"}, 2},
        CommitRoad{"ListingTheTasks",
                   [](ProbeRecordDAO&, const std::string& otherProject) {
                     ProjectDAO project;
                     // Keeps the slash at the end: the folder that holds other.QRTP and the
                     // "tasks" folder made by the test.
                     project.FolderPath = otherProject.substr(0, otherProject.rfind('/') + 1);
                     std::list<TaskDAO*> tasks;
                     const ResultMsg result = project.getTaskList(tasks);
                     // The listing gives up before it reads any task, since the work database
                     // could not be closed.
                     EXPECT_TRUE(tasks.empty());
                     return result;
                   },
                   kWorkClosed, {"kept", "first", "second"}, 2}),
    [](const ::testing::TestParamInfo<CommitRoad>& info) { return std::string(info.param.name); });

// A probe "pending" in the facade's session while another process reads
// the file, so that a commit cannot take the write lock.
class BusyFileTest : public ProcessTest {
 protected:
  // The probe is queued before the lock is taken, and nothing is committed here, so each test
  // makes the first attempt to commit.
  void SetUp() override {
    ProcessTest::SetUp();
    startOtherProcess(kReadTransaction);
    startFacade();
    ASSERT_EQ(probe("pending").save(1).code, 0);
    ASSERT_EQ(other_->lock(), "locked");
  }
};

TEST_F(BusyFileTest, DestroyingTheFacadeLogsTheChangesItCannotKeep) {
  const auto start = std::chrono::steady_clock::now();
  // The destructor has no caller to report to: it tries to commit, meets the lock, and can only
  // log the error and roll back.
  facade_.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  std::vector<std::string> lost;
  for (const std::string& line : log_->lines()) {
    if (line.find("MarvaneNew::~MarvaneNew() : ") != std::string::npos) lost.push_back(line);
  }
  // One line for the loss, neither silence nor repeats.
  ASSERT_EQ(lost.size(), 1u);
  EXPECT_NE(lost[0].find("ERROR "), std::string::npos) << lost[0];
  EXPECT_NE(lost[0].find("database is locked"), std::string::npos) << lost[0];
  EXPECT_NE(lost[0].find("rolled back"), std::string::npos) << lost[0];

  ASSERT_EQ(other_->release(), 0);
  // Read after the release, so an empty list means that the row is gone, not that the file was
  // locked.
  EXPECT_EQ(storedProbes(path_), std::vector<std::string>{});
}

// In SQLite, a commit stopped by a reader keeps a pending lock that admits no new readers. So
// other connections stay shut out even after the old reader has left, until the session's
// transaction ends.
TEST_F(BusyFileTest, AfterABusyCommitNoConnectionBeginsToReadTheFileUntilACommitSucceeds) {
  ASSERT_EQ(MarvaneNew::updateCommit().code, SQLITE_BUSY);
  ASSERT_EQ(other_->release(), 0);  // the reader has gone; the lock the commit took stays

  const std::vector<std::string> read = storedProbes(path_);
  ASSERT_EQ(read.size(), 1u);
  // StoredFile::rows returns a failure as a row of text, so the single row here is the error and
  // not the probe.
  EXPECT_EQ(read[0], "error: database is locked");
  ProjectDAO project;
  project.FolderPath = scratch_->path();
  project.ProjectFileName = "shared.QRTP";
  const std::string copies = scratch_->path() + "copies";
  std::filesystem::create_directory(copies);
  // Both copies are attempted before the first check, as the list is built in full before the loop
  // starts.
  for (const ResultMsg& copy : {project.backupProjectFile(), project.copyProjectFolder(copies, "Copy.QRTP")}) {
    EXPECT_NE(copy.code, 0);
    EXPECT_NE(copy.message.find("busy timeout"), std::string::npos) << copy.message;
  }

  // With no reader left, the same pending changes commit, and the file opens to readers again.
  ASSERT_EQ(MarvaneNew::updateCommit().code, 0);
  EXPECT_EQ(storedProbes(path_).size(), 1u);
  EXPECT_EQ(project.copyProjectFolder(copies, "Copy.QRTP").code, 0);
}

// An update first looks for the stored row. Under an exclusive lock that look itself fails, and
// the failure must not be taken for an id that does not exist.
TEST_F(ProcessTest, AnUpdateWhileAnotherProcessHoldsTheFileReportsTheLockNotAMissingRow) {
  startOtherProcess(kExclusiveLock);
  startFacade();
  ProbeRecordDAO stored = probe("stored");
  ASSERT_EQ(stored.save(0).code, 0);
  ASSERT_EQ(other_->lock(), "locked");

  stored.Note = "changed";
  // Both the immediate save and the deferred one need that look into the file, so both are
  // refused.
  for (int flag : {0, 1}) {
    const ResultMsg refused = stored.save(flag);
    EXPECT_EQ(refused.code, SQLITE_BUSY) << "flag " << flag;
    EXPECT_NE(refused.message.find("database is locked"), std::string::npos) << refused.message;
  }
  EXPECT_FALSE(log_->contains("待update的DAO的ID，库内不存在，不能更新保存。"));
  // One line for each of the two refused saves.
  EXPECT_EQ(log_->count("T_FaultProbe_1DAO::save() : "), 2u);

  ASSERT_EQ(other_->release(), 0);
  // The record still has its id and its changed note, so saving it again is enough.
  ASSERT_EQ(stored.save(0).code, 0);
  MarvaneNew::setCurrentWorkDB("", 0);
  EXPECT_EQ(storedProbes(path_), std::vector<std::string>{std::to_string(stored.id) + "|changed"});
}

// More than SQLite's page cache holds: the session writes pages into the
// file before its commit and holds the file's exclusive lock until then.
constexpr int kLargeRows = 15;
// Fifteen rows of 204,800 bytes make 3,072,000 bytes of notes.
const std::string kLargeNote(200 * 1024, 'x');

TEST_F(ProcessTest, TheVersionCheckOfTheOpenFileDoesNotDependOnHowMuchIsPending) {
  startFacade();
  for (int i = 0; i < kLargeRows; ++i) {
    ProbeRecordDAO row = probe(kLargeNote, i);
    ASSERT_EQ(row.save(1).code, 0);
  }
  // Checks the premise: a separate connection can no longer even read the file. If this fails, the
  // test below proves nothing about the lock.
  ASSERT_NE(StoredFile::integrity(path_).find("database is locked"), std::string::npos)
      << "the batch was meant to hold the file's lock";

  // A value that the check does not return here, so the 2 expected below must have been written by
  // the call.
  int versionType = -7;
  // A new connection would be refused just as integrity() was, yet the check must succeed while
  // the facade's own session holds the lock.
  const ResultMsg checked = MarvaneNew::CheckWorkDBVersionType(path_, versionType);
  EXPECT_EQ(checked.code, 0) << checked.message;
  EXPECT_EQ(checked.message, "workDB文件的版本等于当前组件数据结构版本");
  EXPECT_EQ(versionType, 2);  // the file was made at the newest version

  const ResultMsg committed = MarvaneNew::updateCommit();
  ASSERT_EQ(committed.code, 0) << committed.message;
  std::vector<std::string> expected;
  // The ids come in insertion order and the rows are sorted by count, which was set to i, so index
  // i means the same row in both lists.
  for (const int id : DAO::returnMsgToVId(committed.message)) expected.push_back(std::to_string(id));
  std::vector<std::string> stored = StoredFile::rows(path_, "SELECT id, CCount_1 FROM T_FaultProbe_1 ORDER BY CCount_1");
  ASSERT_EQ(stored.size(), std::size_t{kLargeRows});
  for (int i = 0; i < kLargeRows; ++i) {
    EXPECT_EQ(stored[static_cast<std::size_t>(i)], expected[static_cast<std::size_t>(i)] + "|" + std::to_string(i));
  }
}

TEST_F(ProcessTest, AFileAnotherProcessKeepsLockedIsCalledLockedNotForeign) {
  startOtherProcess(kExclusiveLock);
  ASSERT_EQ(other_->lock(), "locked");
  // Only the facade is built: startFacade() would also open the locked file and fail its
  // assertion.
  facade_ = std::make_unique<MarvaneNew>(configPath_);

  int versionType = -7;
  ResultMsg checked = MarvaneNew::CheckWorkDBVersionType(path_, versionType);
  EXPECT_EQ(checked.code, 1);
  EXPECT_NE(checked.message.find("locked"), std::string::npos) << checked.message;
  EXPECT_EQ(checked.message.find("not a database file of this platform"), std::string::npos) << checked.message;
  // A check that fails leaves the output argument as it was.
  EXPECT_EQ(versionType, -7);
  const ResultMsg opened = MarvaneNew::setCurrentWorkDB(path_, 1);
  EXPECT_NE(opened.code, 0);
  EXPECT_NE(opened.message.find("the file is locked by another connection"), std::string::npos) << opened.message;

  ASSERT_EQ(other_->release(), 0);
  // The same facade accepts the file once the lock is gone, so the earlier refusal leaves no mark
  // on it.
  checked = MarvaneNew::CheckWorkDBVersionType(path_, versionType);
  EXPECT_EQ(checked.code, 0) << checked.message;
  EXPECT_EQ(versionType, 2);
}

}  // namespace
}  // namespace MarvaneSpace
