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
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "FaultVfs.h"
#include "StoredFile.h"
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

// Changes the committed rows of `path` and inserts more in one transaction,
// with a small page cache, until the file has grown by a quarter of a
// megabyte; then says so and waits.
void writeBatchIntoTheFile(const std::string& path, int toParent, int fromParent) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) _exit(2);
  struct stat before{};
  stat(path.c_str(), &before);
  if (sqlite3_exec(db, "PRAGMA cache_size = 20; BEGIN IMMEDIATE; UPDATE T_FaultProbe_1 SET CNote_1 = 'uncommitted'",
                   nullptr, nullptr, nullptr) != SQLITE_OK) {
    _exit(3);
  }
  for (struct stat now = before; now.st_size < before.st_size + 256 * 1024; stat(path.c_str(), &now)) {
    if (sqlite3_exec(db, "INSERT INTO T_FaultProbe_1 (CNote_1) VALUES ('uncommitted ' || hex(randomblob(500)))",
                     nullptr, nullptr, nullptr) != SQLITE_OK) {
      _exit(4);
    }
  }
  say(toParent, "written");
  waitForParent(fromParent);
  sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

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
