// Saves that look for their row first, made by two processes at once. The
// parent holds the file's write lock while both set out to save, so that
// both come to their look before either can write, then lets go. And the
// open of a project, which writes back the row it read, against a save of
// another process and against a lock held past the busy timeout.

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ChildProcess.h"
#include "MVNService/InstanceDataManager.h"
#include "MVNService/MVNSession.h"
#include "StoredFile.h"
#include "TestWorld.h"
#include "section2d/D2_MaxNumberInfoDAO.h"
#include "shipdata/BasicDataDAO.h"
#include "workspace/FolderToDelDAO.h"
#include "workspace/ProjectDAO.h"
#include "workspace/ProjectOpenedDAO.h"

namespace MarvaneSpace {
namespace {

namespace fs = std::filesystem;

class ConcurrentSaveTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    workPath_ = createModelFile("shared.QRTP");
    managePath_ = scratch_->path() + "MVNProjectManage.mvn";
    facade_.reset();  // nothing open while children are forked
  }

  // Two processes, 1 and 2, each open the facade (and the work file when
  // `withWorkFile`), then run `save` with their number while this process
  // holds the write lock of `lockedPath`, which it gives back once both have
  // said they are saving. The saves' codes, by process.
  std::vector<std::string> saveFromTwoProcessesAtOnce(const std::string& lockedPath, bool withWorkFile,
                                                      const std::function<ResultMsg(int)>& save) {
    std::vector<std::unique_ptr<ChildProcess>> children;
    for (int number : {1, 2}) {
      children.push_back(std::make_unique<ChildProcess>([&, number](int toParent, int fromParent) {
        MarvaneNew facade(configPath_);
        if (withWorkFile && MarvaneNew::setCurrentWorkDB(workPath_, 1).code != 0) _exit(2);
        say(toParent, "ready");
        waitForParent(fromParent);
        say(toParent, "saving");
        say(toParent, std::to_string(save(number).code));
      }));
      EXPECT_TRUE(children.back()->started());
    }
    for (auto& child : children) EXPECT_EQ(child->readLine(), "ready");

    sqlite3* holder = nullptr;
    EXPECT_EQ(sqlite3_open_v2(lockedPath.c_str(), &holder, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    for (auto& child : children) child->tell("go\n");
    for (auto& child : children) EXPECT_EQ(child->readLine(), "saving");
    // Time for a look that needs no lock; far less than the busy timeout,
    // within which a save that waits for the lock must get it.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(holder);

    std::vector<std::string> codes;
    for (auto& child : children) {
      codes.push_back(child->readLine());
      EXPECT_EQ(child->wait(), 0);
    }
    return codes;
  }

  // The project row of the work file, stored by this process.
  void storeProject() {
    facade_ = std::make_unique<MarvaneNew>(configPath_);
    ASSERT_EQ(MarvaneNew::setCurrentWorkDB(workPath_, 1).code, 0);
    ProjectDAO project = sharedProject();
    project.Calculator = "Li";
    project.PlanApprovalNo = "PA-1";
    ASSERT_EQ(project.save(0).code, 0);
    facade_.reset();
  }

  ProjectDAO sharedProject() const {
    ProjectDAO project;
    project.name = "shared";
    project.FolderPath = scratch_->path();
    project.ProjectFileName = "shared.QRTP";
    return project;
  }

  // A process that opens the project once told to, naming only its file as
  // a host does: it says "opening" just before, then the open's code and
  // message, then the open time it stamped.
  std::unique_ptr<ChildProcess> opener() {
    return std::make_unique<ChildProcess>([this](int toParent, int fromParent) {
      MarvaneNew facade(configPath_);
      say(toParent, "ready");
      waitForParent(fromParent);
      say(toParent, "opening");
      ProjectDAO project;
      project.FolderPath = scratch_->path();
      project.ProjectFileName = "shared.QRTP";
      const ResultMsg opened = project.open();
      say(toParent, std::to_string(opened.code) + " " + opened.message);
      say(toParent, project.OpenTime);
    });
  }

  std::string workPath_;
  std::string managePath_;
};

const std::vector<std::string> kBothSaved{"0", "0"};

TEST_F(ConcurrentSaveTest, OneRowTablesAndTheProjectRowKeepOneRow) {
  const struct {
    const char* table;
    std::function<ResultMsg(int)> save;
  } cases[] = {
      {"T_D2_MaxNumberInfo_14",
       [](int number) {
         D2_MaxNumberInfoDAO counters;
         counters.sectionMaxNumber = number;
         return counters.save(1);
       }},
      {"T_BasicData_1",
       [](int number) {
         BasicDataDAO basic;
         basic.bilgeKeel = number;
         return basic.save(0);
       }},
      {"T_Project_1",
       [this](int number) {
         ProjectDAO project;
         project.name = "saved by " + std::to_string(number);
         project.FolderPath = scratch_->path();
         project.ProjectFileName = "shared.QRTP";
         return project.save(1);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table);
    EXPECT_EQ(saveFromTwoProcessesAtOnce(workPath_, true, c.save), kBothSaved);
    const std::vector<std::string> rows = StoredFile::rows(workPath_, std::string("SELECT id FROM ") + c.table);
    EXPECT_EQ(rows.size(), 1u) << testing::PrintToString(rows);
  }
}

TEST_F(ConcurrentSaveTest, TheRegisterKeepsOneRowPerFolder) {
  EXPECT_EQ(saveFromTwoProcessesAtOnce(managePath_, false,
                                       [](int number) {
                                         ProjectOpenedDAO opened;
                                         opened.name = "saved by " + std::to_string(number);
                                         opened.FolderPath = "/ships/A1/";
                                         return opened.save(1);
                                       }),
            kBothSaved);
  const std::vector<std::string> rows = StoredFile::rows(managePath_, "SELECT CName_1 FROM T_ProjectOpened_1");
  ASSERT_EQ(rows.size(), 1u) << testing::PrintToString(rows);
  EXPECT_TRUE(rows[0] == "saved by 1" || rows[0] == "saved by 2") << rows[0];
}

TEST_F(ConcurrentSaveTest, AFolderQueuedByTwoProcessesIsQueuedOnceAndThePurgeKeepsTheOneBefore) {
  const std::string y = scratch_->path() + "Y", z = scratch_->path() + "Z", x = scratch_->path() + "X";
  for (const std::string& folder : {y, z, x}) fs::create_directory(folder);
  facade_ = std::make_unique<MarvaneNew>(configPath_);
  ASSERT_EQ(FolderToDelDAO::registerFolderToDel(y).code, 0);
  ASSERT_EQ(FolderToDelDAO::registerFolderToDel(z).code, 0);
  facade_.reset();

  EXPECT_EQ(saveFromTwoProcessesAtOnce(managePath_, false,
                                       [&x](int) { return FolderToDelDAO::registerFolderToDel(x); }),
            kBothSaved);
  EXPECT_EQ(StoredFile::rows(managePath_, "SELECT CPath_1 FROM T_FolderToDel_1 ORDER BY id"),
            (std::vector<std::string>{y, z, x}));

  facade_ = std::make_unique<MarvaneNew>(configPath_);
  EXPECT_EQ(FolderToDelDAO::purgeFoldersToDel().code, 0);
  EXPECT_FALSE(fs::exists(y));
  EXPECT_TRUE(fs::exists(z));
  EXPECT_TRUE(fs::exists(x));
}

// The saver holds the work file's write lock (begun in its own session)
// while the opener comes to the project row, and only then saves. The open
// must not write back what it read before that save.
TEST_F(ConcurrentSaveTest, AnOpenKeepsTheSaveOfAnotherProcessThatCameBeforeItsWrite) {
  storeProject();
  const std::unique_ptr<ChildProcess> opening = opener();
  const auto saver = std::make_unique<ChildProcess>([this](int toParent, int fromParent) {
    MarvaneNew facade(configPath_);
    bool began = false;
    if (MarvaneNew::setCurrentWorkDB(workPath_, 1).code != 0 ||
        MarvaneNew::getCurrentWorkDBIDM()->getPSession()->beginWrite(began).code != 0) {
      _exit(2);
    }
    say(toParent, "locked");
    waitForParent(fromParent);
    ProjectDAO project = sharedProject();
    project.Calculator = "Wang";
    project.PlanApprovalNo = "PA-2";
    say(toParent, std::to_string(project.save(0).code));
  });
  ASSERT_TRUE(opening->started());
  ASSERT_TRUE(saver->started());
  EXPECT_EQ(opening->readLine(), "ready");
  EXPECT_EQ(saver->readLine(), "locked");

  opening->tell("go\n");
  EXPECT_EQ(opening->readLine(), "opening");
  // Time for the open to come to its read, far less than the busy timeout
  // within which its write must get the lock once the saver has committed.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  saver->tell("go\n");
  EXPECT_EQ(saver->readLine(), "0");
  EXPECT_EQ(opening->readLine(), "0 ");
  const std::string openTime = opening->readLine();
  EXPECT_EQ(saver->wait(), 0);
  EXPECT_EQ(opening->wait(), 0);

  EXPECT_EQ(StoredFile::rows(workPath_,
                             "SELECT CCalculator_49, CPlanApprovalNo_49, COpenYear_1 || '-' || COpenMonth_1 || '-' || "
                             "COpenDay_1 || '-' || COpenHour_1 || '-' || COpenMin_1 || '-' || COpenSec_1 "
                             "FROM T_Project_1"),
            (std::vector<std::string>{"Wang|PA-2|" + openTime}));
}

// The open's look waits for the write lock; past the busy timeout neither
// the project row nor the register row may carry any of the open's values.
TEST_F(ConcurrentSaveTest, AnOpenThatCannotHaveTheWriteLockFailsAndWritesNothing) {
  storeProject();
  const std::unique_ptr<ChildProcess> opening = opener();
  ASSERT_TRUE(opening->started());
  EXPECT_EQ(opening->readLine(), "ready");

  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open_v2(workPath_.c_str(), &holder, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  opening->tell("go\n");
  EXPECT_EQ(opening->readLine(), "opening");
  const std::string result = opening->readLine();
  EXPECT_NE(result.rfind("0 ", 0), 0u) << result;
  EXPECT_NE(result.find("database is locked"), std::string::npos) << result;
  opening->readLine();
  EXPECT_EQ(opening->wait(), 0);
  EXPECT_EQ(sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(holder);

  EXPECT_EQ(StoredFile::rows(workPath_, "SELECT CName_1, CCalculator_49, COpenYear_1 FROM T_Project_1"),
            (std::vector<std::string>{"shared|Li|0"}));
  EXPECT_EQ(StoredFile::rows(managePath_, "SELECT CName_1, COpenYear_1, COpenTime_1 FROM T_ProjectOpened_1"),
            (std::vector<std::string>{"shared|0|"}));
}

}  // namespace
}  // namespace MarvaneSpace
