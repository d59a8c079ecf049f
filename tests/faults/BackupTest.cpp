// Backups and copies of a project hold exactly its last committed state:
// not the pages of a batch pending in another process or in this one, not
// what a killed writer left half written, and never a partial file under a
// backup's name. The caller's pending changes stay pending.

#include <sqlite3.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <limits>
#include <list>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "FaultVfs.h"
#include "KilledWriter.h"
#include "StoredFile.h"
#include "MVNService/FileHelper.h"
#include "MVNService/FolderHelper.h"
#include "MVNService/InstanceDataManager.h"
#include "MVNService/MVNSession.h"
#include "ProbeRecord.h"
#include "TestWorld.h"
#include "workspace/ProjectDAO.h"

namespace MarvaneSpace {
namespace {

namespace fs = std::filesystem;

constexpr int kCommittedRows = 3;
const char* const kNotes = "SELECT CNote_1 FROM T_FaultProbe_1 ORDER BY id";

std::vector<std::string> committedNotes() {
  std::vector<std::string> notes;
  for (int i = 0; i < kCommittedRows; ++i) notes.push_back("committed " + std::to_string(i));
  return notes;
}

// The files of a folder but the project file and its journal.
std::vector<std::string> othersIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const std::string& name : FolderHelper::FilesInFolder(folder)) {
    if (name != "Hull.QRTP" && name != "Hull.QRTP-journal") names.push_back(name);
  }
  return names;
}

// Project "Hull" in "<scratch>/Hull/" with three committed rows, and an
// empty folder "<scratch>/copies/".
class BackupTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    createProject(project_, "Hull");
    for (const std::string& note : committedNotes()) {
      ProbeRecordDAO row;
      row.Note = note;
      ASSERT_EQ(row.save(0).code, 0);
    }
    folder_ = project_.FolderPath;
    path_ = folder_ + "Hull.QRTP";
    copies_ = scratch_->path() + "copies/";
    fs::create_directory(copies_);
  }

  // The one backup in the project folder; "" when there is none.
  std::string onlyBackup() const {
    const std::vector<std::string> names = othersIn(folder_);
    EXPECT_EQ(names.size(), 1u);
    return names.size() == 1 ? folder_ + names.front() : std::string();
  }

  ProjectDAO project_;
  std::string folder_;
  std::string path_;
  std::string copies_;
};

TEST_F(BackupTest, TheCallersPendingChangesStayPendingAndOutOfTheCopies) {
  std::vector<int> pendingIds;
  for (int i = 0; i < 2; ++i) {
    ProbeRecordDAO row;
    row.Note = "pending " + std::to_string(i);
    ASSERT_EQ(row.save(1).code, 0);
  }
  const ResultMsg backedUp = project_.backupProjectFile();
  ASSERT_EQ(backedUp.code, 0) << backedUp.message;
  const ResultMsg copied = project_.copyProjectFolder(copies_, "Copy.QRTP");
  ASSERT_EQ(copied.code, 0) << copied.message;
  for (const std::string& copy : {onlyBackup(), copies_ + "Copy.QRTP"}) {
    EXPECT_EQ(StoredFile::rows(copy, kNotes), committedNotes()) << copy;
    EXPECT_EQ(StoredFile::integrity(copy), "ok");
  }
  EXPECT_NE(MarvaneNew::getCurrentWorkDBIDM()->getPSession()->sqlText, "");

  // The commit still hands out the pending rows' ids, in order.
  const ResultMsg committed = MarvaneNew::updateCommit();
  ASSERT_EQ(committed.code, 0);
  const std::vector<std::string> stored =
      StoredFile::rows(path_, "SELECT id FROM T_FaultProbe_1 WHERE CNote_1 LIKE 'pending %' ORDER BY id");
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(committed.message, stored[0] + ";" + stored[1]);
}

TEST_F(BackupTest, APendingBatchTooLargeForMemoryFailsTheCopiesClearlyAndStaysPending) {
  // Pages of this batch are written into the file before the commit.
  const std::string note(1000, 'p');
  constexpr int kRows = 5000;
  for (int i = 0; i < kRows; ++i) {
    ProbeRecordDAO row;
    row.Note = note;
    ASSERT_EQ(row.save(1).code, 0);
  }
  for (const bool backup : {true, false}) {
    SCOPED_TRACE(backup ? "backup" : "copy");
    const auto start = std::chrono::steady_clock::now();
    const ResultMsg result = backup ? project_.backupProjectFile() : project_.copyProjectFolder(copies_, "Copy.QRTP");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_NE(result.code, 0);
    EXPECT_NE(result.message.find("busy timeout"), std::string::npos) << result.message;
  }
  EXPECT_EQ(othersIn(folder_), std::vector<std::string>{});
  EXPECT_EQ(FolderHelper::FilesInFolder(copies_), std::vector<std::string>{});
  const ResultMsg committed = MarvaneNew::updateCommit();
  ASSERT_EQ(committed.code, 0) << committed.message;
  EXPECT_EQ(DAO::returnMsgToVId(committed.message).size(), static_cast<std::size_t>(kRows));
  EXPECT_EQ(StoredFile::rows(path_, "SELECT count(*) FROM T_FaultProbe_1"),
            std::vector<std::string>{std::to_string(kCommittedRows + kRows)});
}

// Another process with a batch whose pages already sit in the project file:
// still writing, or killed, which leaves a hot journal.
struct OtherWriter {
  const char* name;
  bool killed;
};

void PrintTo(const OtherWriter& writer, std::ostream* out) { *out << writer.name; }

class OtherWriterTest : public BackupTest, public ::testing::WithParamInterface<OtherWriter> {
 protected:
  void SetUp() override {
    BackupTest::SetUp();
    facade_.reset();  // nothing open while the writer is forked
  }
};

TEST_P(OtherWriterTest, BackupsAndCopiesHoldTheCommittedStateOrFailClearly) {
  const OtherWriter& writer = GetParam();
  ChildProcess other([&](int toParent, int fromParent) { writeBatchIntoTheFile(path_, toParent, fromParent); });
  ASSERT_TRUE(other.started());
  ASSERT_EQ(other.readLine(), "written");
  if (writer.killed) {
    other.kill();
    ASSERT_TRUE(fs::exists(path_ + "-journal"));
  }
  facade_ = std::make_unique<MarvaneNew>(configPath_);

  const ResultMsg backedUp = project_.backupProjectFile();
  const ResultMsg copied = project_.copyProjectFolder(copies_, "Copy.QRTP");
  if (writer.killed) {
    ASSERT_EQ(backedUp.code, 0) << backedUp.message;
    ASSERT_EQ(copied.code, 0) << copied.message;
    for (const std::string& copy : {onlyBackup(), copies_ + "Copy.QRTP"}) {
      EXPECT_EQ(StoredFile::integrity(copy), "ok") << copy;
      EXPECT_EQ(StoredFile::rows(copy, kNotes), committedNotes()) << copy;
    }
  } else {
    for (const ResultMsg& result : {backedUp, copied}) {
      EXPECT_NE(result.code, 0);
      EXPECT_NE(result.message.find("busy timeout"), std::string::npos) << result.message;
    }
    EXPECT_EQ(othersIn(folder_), std::vector<std::string>{});
    EXPECT_EQ(FolderHelper::FilesInFolder(copies_), std::vector<std::string>{});
    other.tell("done\n");
    EXPECT_EQ(other.wait(), 0);
  }
  EXPECT_EQ(StoredFile::rows(path_, kNotes), committedNotes());
}

INSTANTIATE_TEST_SUITE_P(DuringABatch, OtherWriterTest,
                         ::testing::Values(OtherWriter{"StillWriting", false}, OtherWriter{"Killed", true}),
                         [](const ::testing::TestParamInfo<OtherWriter>& info) { return std::string(info.param.name); });

// Copies onto earlier copies: the project has one row more since, and each
// earlier copy is left by a killed writer with a hot journal beside it. A
// write-protected one cannot be locked, nor its journal rolled back, by
// whoever may not write it; as root the copy runs as another user.
TEST_F(OtherWriterTest, ACopyOntoAFileWithAHotJournalHoldsTheProjectsRowsAlone) {
  const std::string writable = copies_ + "Copy.QRTP";
  const std::string protectedCopy = copies_ + "Protected.QRTP";
  facade_ = std::make_unique<MarvaneNew>(configPath_);
  ASSERT_EQ(project_.copyProjectFolder(copies_, "Copy.QRTP").code, 0);
  ASSERT_EQ(project_.copyProjectFolder(copies_, "Protected.QRTP").code, 0);
  ASSERT_EQ(project_.open().code, 0);
  ProbeRecordDAO later;
  later.Note = "after the first copy";
  ASSERT_EQ(later.save(0).code, 0);
  facade_.reset();
  for (const std::string& target : {writable, protectedCopy}) ASSERT_NO_FATAL_FAILURE(leaveHotJournal(target));
  fs::permissions(protectedCopy, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(copies_, fs::perms::all);

  facade_ = std::make_unique<MarvaneNew>(configPath_);
  const ResultMsg copied = project_.copyProjectFolder(copies_, "Copy.QRTP");
  EXPECT_EQ(copied.code, 0) << copied.message;
  facade_.reset();
  ChildProcess other([&](int toParent, int) {
    if (geteuid() == 0 && setuid(65534) != 0) _exit(2);
    const ResultMsg result = FileHelper::copyDatabaseFile(path_, protectedCopy);
    say(toParent, std::to_string(result.code) + " " + result.message);
  });
  ASSERT_TRUE(other.started());
  EXPECT_EQ(other.readLine(), "0 ");
  EXPECT_EQ(other.wait(), 0);

  std::vector<std::string> expected = committedNotes();
  expected.push_back("after the first copy");
  for (const std::string& target : {writable, protectedCopy}) {
    SCOPED_TRACE(target);
    EXPECT_FALSE(fs::exists(target + "-journal"));
    EXPECT_EQ(StoredFile::rows(target, kNotes), expected);
    EXPECT_EQ(StoredFile::integrity(target), "ok");
  }
}

// A copy onto a project that another process is writing, and one onto a
// project that another process has open and idle and writes after the copy:
// no commit reports success with its row in no file at the name.
TEST_F(OtherWriterTest, ACopyNeverLeavesAnotherProcessCommittingIntoAFileThatIsGone) {
  const std::string target = copies_ + "Copy.QRTP";
  for (const bool writing : {true, false}) {
    SCOPED_TRACE(writing ? "writing during the copy" : "idle during the copy");
    facade_ = std::make_unique<MarvaneNew>(configPath_);
    ASSERT_EQ(project_.copyProjectFolder(copies_, "Copy.QRTP").code, 0);
    facade_.reset();
    ChildProcess other([&](int toParent, int fromParent) {
      MarvaneNew facade(configPath_);
      if (MarvaneNew::setCurrentWorkDB(target, 1).code != 0) _exit(2);
      ProbeRecordDAO row;
      row.Note = "other process";
      if (writing && row.save(1).code != 0) _exit(3);
      say(toParent, "ready");
      waitForParent(fromParent);
      const ResultMsg committed = writing ? MarvaneNew::updateCommit() : row.save(0);
      say(toParent, std::to_string(committed.code) + ":" + std::to_string(writing ? DAO::returnMsgToVId(committed.message).at(0) : row.id));
    });
    ASSERT_TRUE(other.started());
    ASSERT_EQ(other.readLine(), "ready");
    facade_ = std::make_unique<MarvaneNew>(configPath_);

    const ResultMsg copied = project_.copyProjectFolder(copies_, "Copy.QRTP");
    if (writing) {
      EXPECT_NE(copied.code, 0);
      EXPECT_NE(copied.message.find("locked"), std::string::npos) << copied.message;
    } else {
      EXPECT_EQ(copied.code, 0) << copied.message;
    }
    other.tell("write\n");
    const std::string reported = other.readLine();
    EXPECT_EQ(other.wait(), 0);
    if (reported.rfind("0:", 0) == 0) {
      EXPECT_EQ(StoredFile::rows(target, "SELECT id FROM T_FaultProbe_1 WHERE CNote_1 = 'other process'"),
                std::vector<std::string>{reported.substr(2)});
    }
    EXPECT_EQ(StoredFile::integrity(target), "ok");
    facade_.reset();
    fs::remove(target);
  }
}

TEST_F(BackupTest, ABackupThatFailsOnAFullDiskLeavesNothingAndCostsNoGoodBackup) {
  MarvaneNew::setCurrentWorkDB("", 1);
  const std::string whole = StoredFile::bytes(path_);
  std::vector<std::string> old;
  for (int i = 0; i < 5; ++i) {
    old.push_back("Hull_2020010100000" + std::to_string(i) + "_000000.qrtpBackup");
    StoredFile::write(folder_ + old.back(), whole);
  }
  ResultMsg result;
  testing::internal::CaptureStdout();
  {
    const FileSizeLimit fullDisk(whole.size() / 2);
    result = project_.backupProjectFile();
  }
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");  // nothing deleted
  EXPECT_NE(result.code, 0);
  EXPECT_EQ(result.message.rfind("copyFile失败。from: " + path_, 0), 0u) << result.message;
  EXPECT_EQ(othersIn(folder_), old);
  for (const std::string& name : old) EXPECT_EQ(StoredFile::bytes(folder_ + name), whole) << name;
}

// Every entry of a folder, hidden ones included.
std::vector<std::string> entriesOf(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A fault of the storage met while a copy is being written, and the reason
// SQLite gives for it.
struct CopyFault {
  const char* name;
  FaultVfs::Call call;
  bool diskFull;
  const char* reason;
};

void PrintTo(const CopyFault& fault, std::ostream* out) { *out << fault.name; }

// An older copy already at "<scratch>/copies/Copy.QRTP", and a row committed after it.
class FailingCopyTest : public BackupTest, public ::testing::WithParamInterface<CopyFault> {
 protected:
  void SetUp() override {
    FaultVfs::install();
    BackupTest::SetUp();
    target_ = copies_ + "Copy.QRTP";
    ASSERT_EQ(project_.copyProjectFolder(copies_, "Copy.QRTP").code, 0);
    ProbeRecordDAO later;
    later.Note = "after the older copy";
    ASSERT_EQ(later.save(0).code, 0);
    older_ = StoredFile::bytes(target_);
    ASSERT_NE(older_, "");
  }
  void TearDown() override {
    FaultVfs::disarm();
    BackupTest::TearDown();
  }

  std::string target_;
  std::string older_;
};

TEST_P(FailingCopyTest, EachFailingCallLeavesNothingUnderTheFinalNameAndTheOldTargetWhole) {
  const CopyFault& fault = GetParam();
  struct Road {
    const char* name;
    std::string folderWritten;
    std::string message;  // what the message starts with
    std::function<ResultMsg()> run;
  };
  const Road roads[] = {
      {"backup", folder_, "copyFile失败。from: " + path_ + "   To: " + folder_ + "Hull_",
       [&] { return project_.backupProjectFile(); }},
      {"copy", copies_, "copyFile文件()失败:" + path_ + " [TO] " + target_,
       [&] { return project_.copyProjectFolder(copies_, "Copy.QRTP"); }},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    // A clean run counts the calls; it may replace the target, which gets the older copy back.
    FaultVfs::arm({fault.call, std::numeric_limits<int>::max(), false, false, road.folderWritten});
    const ResultMsg clean = road.run();
    const int calls = FaultVfs::calls();
    FaultVfs::disarm();
    ASSERT_EQ(clean.code, 0) << clean.message;
    ASSERT_GT(calls, 2);
    StoredFile::write(target_, older_);
    const std::vector<std::string> projectFolder = entriesOf(folder_);
    const std::vector<std::string> copiesFolder = entriesOf(copies_);
    // The first call, the first after one went through, one in the middle and the last two.
    for (const int nth : std::set<int>{1, 2, calls / 2, calls - 1, calls}) {
      SCOPED_TRACE(std::string(FaultVfs::callName(fault.call)) + " number " + std::to_string(nth) + " of " +
                   std::to_string(calls) + " failing");
      FaultVfs::arm({fault.call, nth, false, fault.diskFull, road.folderWritten});
      const ResultMsg result = road.run();
      EXPECT_EQ(FaultVfs::disarm(), 1);
      EXPECT_NE(result.code, 0);
      EXPECT_EQ(result.message.rfind(road.message, 0), 0u) << result.message;
      EXPECT_NE(result.message.find(fault.reason), std::string::npos) << result.message;
      EXPECT_EQ(entriesOf(folder_), projectFolder);
      EXPECT_EQ(entriesOf(copies_), copiesFolder);
      EXPECT_TRUE(StoredFile::bytes(target_) == older_) << "the file at the target changed";
    }
  }
}

const CopyFault kCopyFaults[] = {
    {"Write", FaultVfs::Call::Write, false, "disk I/O error"},
    {"DiskFull", FaultVfs::Call::Write, true, "database or disk is full"},
    {"Sync", FaultVfs::Call::Sync, false, "disk I/O error"},
};

INSTANTIATE_TEST_SUITE_P(Storage, FailingCopyTest, ::testing::ValuesIn(kCopyFaults),
                         [](const ::testing::TestParamInfo<CopyFault>& info) { return std::string(info.param.name); });

// While it lives, local time is that of the POSIX time zone `zone`.
class LocalTimeZone {
 public:
  explicit LocalTimeZone(const char* zone) {
    if (const char* previous = std::getenv("TZ")) previous_ = previous;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~LocalTimeZone() {
    if (previous_) setenv("TZ", previous_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }
  LocalTimeZone(const LocalTimeZone&) = delete;
  LocalTimeZone& operator=(const LocalTimeZone&) = delete;

 private:
  std::optional<std::string> previous_;
};

// The backups in the folder that are not among `known`.
std::vector<std::string> newBackups(const std::string& folder, const std::vector<std::string>& known) {
  std::vector<std::string> made;
  for (const std::string& name : othersIn(folder)) {
    if (std::find(known.begin(), known.end(), name) == known.end()) made.push_back(name);
  }
  return made;
}

TEST_F(BackupTest, ABackupMadeAfterLocalTimeMovedBackIsKeptAndTheOldestWrittenGoes) {
  std::vector<std::string> written;  // in the order the backups were made
  {
    const LocalTimeZone ahead("UTC-3");
    for (int i = 0; i < 5; ++i) {
      ASSERT_EQ(project_.backupProjectFile().code, 0);
      const std::vector<std::string> made = newBackups(folder_, written);
      ASSERT_EQ(made.size(), 1u);
      written.push_back(made.front());
    }
  }
  ResultMsg result;
  std::string printed;
  {
    const LocalTimeZone moved("UTC0");  // three hours back
    testing::internal::CaptureStdout();
    result = project_.backupProjectFile();
    printed = testing::internal::GetCapturedStdout();
  }
  ASSERT_EQ(result.code, 0) << result.message;
  const std::vector<std::string> made = newBackups(folder_, written);
  ASSERT_EQ(made.size(), 1u) << "the backup just made is gone";
  EXPECT_LT(made.front(), written.front());  // its name sorts first
  EXPECT_EQ(StoredFile::rows(folder_ + made.front(), kNotes), committedNotes());
  EXPECT_EQ(printed, folder_ + written.front() + "\n");
  std::vector<std::string> kept(written.begin() + 1, written.end());
  kept.insert(kept.begin(), made.front());
  EXPECT_EQ(othersIn(folder_), kept);
}

// Backups whose names sort otherwise than they were written: the clean-up
// keeps the one just made and the four written last, and deletes the others
// oldest first, ties taken in name order.
TEST_F(BackupTest, TheCleanUpKeepsTheBackupsWrittenLastWhateverTheirNames) {
  MarvaneNew::setCurrentWorkDB("", 1);
  const std::string whole = StoredFile::bytes(path_);
  const auto now = fs::file_time_type::clock::now();
  const struct {
    const char* what;
    std::vector<int> writtenSecondsFromNow;  // of the old backups, in name order
    std::vector<std::size_t> deleted;        // old backups, in the order deleted
  } cases[] = {
      {"names against write times", {-50, -10, -40, -60, -50, -20}, {3, 0}},
      {"old backups stamped after now: the clock was put back", {100, 200, -30, 300, 400, 500}, {2, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const std::string& name : othersIn(folder_)) fs::remove(folder_ + name);
    std::vector<std::string> old;
    for (std::size_t i = 0; i < c.writtenSecondsFromNow.size(); ++i) {
      old.push_back("Hull_2020010100000" + std::to_string(i) + "_000000.qrtpBackup");
      StoredFile::write(folder_ + old.back(), whole);
      fs::last_write_time(folder_ + old.back(), now + std::chrono::seconds(c.writtenSecondsFromNow[i]));
    }
    testing::internal::CaptureStdout();
    const ResultMsg result = project_.backupProjectFile();
    const std::string printed = testing::internal::GetCapturedStdout();
    ASSERT_EQ(result.code, 0) << result.message;

    std::string expectedPrinted;
    std::vector<std::string> expectedKept = old;
    for (std::size_t index : c.deleted) {
      expectedPrinted += folder_ + old[index] + "\n";
      expectedKept.erase(std::find(expectedKept.begin(), expectedKept.end(), old[index]));
    }
    EXPECT_EQ(printed, expectedPrinted);
    const std::vector<std::string> made = newBackups(folder_, old);
    ASSERT_EQ(made.size(), 1u) << "the backup just made is gone";
    EXPECT_EQ(StoredFile::rows(folder_ + made.front(), kNotes), committedNotes());
    expectedKept.push_back(made.front());
    std::sort(expectedKept.begin(), expectedKept.end());
    EXPECT_EQ(othersIn(folder_), expectedKept);
  }
}

}  // namespace
}  // namespace MarvaneSpace
