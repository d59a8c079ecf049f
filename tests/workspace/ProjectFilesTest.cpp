// Project backups and copies, task files and the task listing.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "MVNService/FolderHelper.h"
#include "MVNService/InstanceDataManager.h"
#include "MVNService/MVNSession.h"
#include "TestWorld.h"
#include "workspace/BlobTestDAO.h"
#include "workspace/ProjectDAO.h"
#include "workspace/TaskDAO.h"

namespace MarvaneSpace {
namespace {

namespace fs = std::filesystem;

// An existing file is replaced, and the default content makes an empty one. The folder must
// already exist, because a stream that fails to open is not reported here.
void writeFile(const std::string& path, const std::string& content = "") { std::ofstream(path) << content; }

// The result holds bare names, so callers put the folder in front again before they touch a file.
// The backup test also relies on the names being in ascending order.
std::vector<std::string> filesIn(const std::string& folder) { return FolderHelper::FilesInFolder(folder); }

// One project "Hull" in "<scratch>/Hull/", open as the work database.
class ProjectFilesTest : public TestWorld {
 protected:
  // The folder is read back after creation because the tests append file names to it directly and
  // so need the form that ends in a slash.
  void SetUp() override {
    TestWorld::SetUp();
    createProject(project_, "Hull");
    folder_ = project_.FolderPath;
  }

  // With n from 0 to 9 the stamp keeps its 14 digits, so the names sort in the order of n: 3 gives
  // "Hull_20200101000003_000000.qrtpBackup".
  static std::string oldBackup(int n) { return "Hull_2020010100000" + std::to_string(n) + "_000000.qrtpBackup"; }

  // The bytes of a whole project database, as a backup holds them.
  std::string projectBytes() const {
    // Stream buffer iterators take over each byte as it is, while formatted reading would skip
    // white space.
    std::ifstream in(folder_ + "Hull.QRTP", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  ProjectDAO project_;
  std::string folder_;
};

// A database contains zero bytes, so the content is written by its length and in binary mode. An
// existing file is replaced.
void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST_F(ProjectFilesTest, BackupCleanUpKeepsTheFiveGreatestNamesOfTheProjectsWholeBackups) {
  // Every name that starts with the base name and ends in ".qrtpBackup" is
  // one of the project's backups, whatever its shape; in ascending order.
  const std::vector<std::string> old = {"Hull-copy.qrtpBackup",
                                        "Hull.qrtpBackup",
                                        "Hull_2019.qrtpBackup",
                                        "Hull_20200101000000_000000.qrtpBackup",
                                        "Hull_20200101000001_000000.qrtpBackup",
                                        "Hull_20200101000002.qrtpBackup"};
  // Files from index firstOld on are laid out, then the backup adds one. From 2 that makes 4 + 1 =
  // 5, so nothing goes; from 0 it makes 6 + 1 = 7, so the two smallest names go.
  const struct {
    std::size_t firstOld;
    std::vector<std::string> deleted;
  } cases[] = {{2, {}}, {0, {old[0], old[1]}}};
  // Never counted: the backups of the other projects of the folder, a file
  // of another ending, and a backup that is not a whole database.
  const std::vector<std::string> others = {"Hull2_20200101000000_000000.qrtpBackup",
                                           "Hull_A_20200101000000_000000.qrtpBackup",
                                           "Hull_20200101000000_000000.qrtpBackup.txt", "Hull_1999.qrtpBackup",
                                           "Hull2.QRTP", "Hull_A.qrtp"};
  // Leaves no work database, so the project file is not the open one while its bytes are read and
  // backed up.
  MarvaneNew::setCurrentWorkDB("", 1);
  const std::string whole = projectBytes();
  for (const auto& c : cases) {
    // Backups left by the case before, the newly made one among them, would be counted again. The
    // project file stays, as it is the source of the copy.
    for (const std::string& name : filesIn(folder_)) {
      if (name != "Hull.QRTP") fs::remove(folder_ + name);
    }
    for (const std::string& other : others) writeBytes(folder_ + other, whole);
    // Cuts the copy just written down to its first half. Were it still counted, the first case
    // would have six backups, and this one, the smallest name of them, would be deleted.
    writeBytes(folder_ + "Hull_1999.qrtpBackup", whole.substr(0, whole.size() / 2));
    for (std::size_t i = c.firstOld; i < old.size(); ++i) writeBytes(folder_ + old[i], whole);
    // The log is emptied so that the messages found below belong to this case.
    log_->clear();

    // The clean-up prints the path of each deleted file on standard output, one to a line, so the
    // whole text can be compared.
    testing::internal::CaptureStdout();
    const ResultMsg result = project_.backupProjectFile();
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(result.code, 0) << result.message;
    EXPECT_EQ(result.message, "");

    std::string expectedPrinted;
    for (const std::string& name : c.deleted) {
      expectedPrinted += folder_ + name + "\n";
      EXPECT_FALSE(fs::exists(folder_ + name)) << name;
      EXPECT_TRUE(log_->contains("ProjectDAO::backupProjectFile() 已清理文件： " + folder_ + name));
    }
    EXPECT_EQ(printed, expectedPrinted);
    std::vector<std::string> kept;
    for (const std::string& name : filesIn(folder_)) {
      const bool other = std::find(others.begin(), others.end(), name) != others.end();
      if (!other && name != "Hull.QRTP") kept.push_back(name);
    }
    ASSERT_EQ(kept.size(), 5u);
    // Both cases end with the same survivors: the last four old names, then the new backup. The
    // comparison leaves out the last element because its name depends on the clock.
    EXPECT_TRUE(std::equal(kept.begin(), kept.end() - 1, old.end() - 4)) << kept.front();
    EXPECT_GT(kept.back(), old.back());  // the new one
    for (const std::string& other : others) EXPECT_TRUE(fs::exists(folder_ + other)) << other;
  }
}

TEST_F(ProjectFilesTest, AFailedBackupCopyStillCleansUp) {
  MarvaneNew::setCurrentWorkDB("", 1);
  const std::string whole = projectBytes();
  // Without its source the copy must fail. The six old backups remain and no new one joins them,
  // so the clean-up has one to remove, the smallest name.
  fs::remove(folder_ + "Hull.QRTP");
  for (int i = 0; i < 6; ++i) writeBytes(folder_ + oldBackup(i), whole);

  testing::internal::CaptureStdout();
  const ResultMsg result = project_.backupProjectFile();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), folder_ + oldBackup(0) + "\n");
  EXPECT_EQ(result.code, 1);
  // The rest of the target name comes from the clock, so only the start of the message can be
  // foretold. A match of rfind at position 0 means "starts with".
  const std::string expectedStart = "copyFile失败。from: " + folder_ + "Hull.QRTP   To: " + folder_ + "Hull_";
  EXPECT_EQ(result.message.rfind(expectedStart, 0), 0u) << result.message;
  EXPECT_TRUE(log_->contains("ProjectDAO::backupProjectFile()"));
  // The project file is gone, so these five are the backups that were kept.
  EXPECT_EQ(filesIn(folder_).size(), 5u);
}

TEST_F(ProjectFilesTest, BackupNamesReplaceTheExtensionInAnyLetterCase) {
  const std::string whole = projectBytes();
  // The last name is nothing but the extension: its base is empty, and the backup name starts with
  // the underscore.
  for (const std::string fileName : {"low.qrtp", "Mixed.qRtP", ".QRTP"}) {
    writeBytes(folder_ + fileName, whole);
    ProjectDAO project;
    project.FolderPath = folder_;
    project.ProjectFileName = fileName;
    ASSERT_EQ(project.backupProjectFile().code, 0) << fileName;
    // The extension takes five characters with its dot, so "low.qrtp" becomes "low_".
    const std::string base = fileName.substr(0, fileName.size() - 5) + "_";
    int made = 0;
    for (const std::string& name : filesIn(folder_)) {
      // After the base come 21 characters of stamp, as in "20200101000000_000000" (14 + 1 + 6),
      // and the 11 of ".qrtpBackup". The size is compared before the substr, which would throw for
      // a name shorter than its ending.
      made += name.rfind(base, 0) == 0 && name.size() == base.size() + 21 + 11 &&
              name.substr(name.size() - 11) == ".qrtpBackup";
    }
    EXPECT_EQ(made, 1) << fileName;
  }
}

TEST_F(ProjectFilesTest, BackupRefusesANameWithoutTheProjectExtension) {
  const std::vector<std::string> before = filesIn(folder_);
  // One other extension, one name without the dot, one shorter than the extension itself, and one
  // with the extension in the middle instead of at the end.
  for (const std::string fileName : {"Hull.db", "QRTP", "ab", "Hull.QRTP.bak"}) {
    writeFile(folder_ + fileName, "not a project");
    ProjectDAO project;
    project.FolderPath = folder_;
    project.ProjectFileName = fileName;
    const ResultMsg result = project.backupProjectFile();
    EXPECT_EQ(result.code, 1) << fileName;
    EXPECT_NE(result.message.find(fileName), std::string::npos) << result.message;
    // The first listing was taken before this file was written, so one more is the file itself and
    // two more would mean a backup was made.
    EXPECT_EQ(filesIn(folder_).size(), before.size() + 1) << fileName;  // nothing but the file itself
    fs::remove(folder_ + fileName);
  }
}

TEST_F(ProjectFilesTest, CopyRefusesTheProjectsOwnFolderHoweverWritten) {
  // Relative forms count from the scratch folder, and all four come down to the project folder
  // once dots and doubled slashes are resolved. A plain comparison of the texts would let them
  // through.
  for (const std::string target : {std::string("Hull"), std::string("./Hull/"), folder_ + "/",
                                    scratch_->path() + "x/../Hull//."}) {
    const ResultMsg result = project_.copyProjectFolder(target, "Other.QRTP");
    EXPECT_EQ(result.code, 1) << target;
    EXPECT_EQ(result.message, "copyDir()源路径与目标路径不可以相同:" + folder_ + " [TO] " + folder_);
  }
  EXPECT_FALSE(fs::exists(folder_ + "Other.QRTP"));
  EXPECT_TRUE(log_->contains("ProjectDAO::copyProjectFolder()"));
}

TEST_F(ProjectFilesTest, CopyIntoAMissingFolderFailsAndCreatesNothing) {
  const ResultMsg result = project_.copyProjectFolder("missing", "Copy.QRTP");
  EXPECT_EQ(result.code, 1);
  // The reason after "ERROR: " is left open; the size check below only makes sure that there is
  // one.
  const std::string expected = "copyFile文件()失败:" + folder_ + "Hull.QRTP [TO] " + scratch_->path() +
                               "missing/Copy.QRTP ERROR: ";  // then the reason
  EXPECT_EQ(result.message.rfind(expected, 0), 0u) << result.message;
  EXPECT_GT(result.message.size(), expected.size());
  EXPECT_FALSE(fs::exists("missing"));
  // Here the log names copyFile, not copyProjectFolder as in the refusal above: the target passed
  // the folder comparison and the copy itself failed.
  EXPECT_TRUE(log_->contains("ProjectDAO::copyFile()"));
}

// Task files below the project folder: two with a task row, one without,
// one that is no database at all, and a file of another kind.
class TaskListTest : public ProjectFilesTest {
 protected:
  void SetUp() override {
    ProjectFilesTest::SetUp();
    makeTask("t1", "a.qrtt", "Alpha");
    makeTask("t2/deep", "b.qrtt", "Beta");
    fs::create_directories(folder_ + "t3");
    // This path counts from the scratch folder, unlike the absolute ones around it, and ends up in
    // the same project folder. The file is a proper database, only without a task row.
    createModelFile("Hull/t3/empty.qrtt", "TD");
    fs::create_directories(folder_ + "t0");
    // An unreadable file must be passed over without ending the listing, or the tasks in the other
    // folders would be lost with it.
    writeFile(folder_ + "t0/broken.qrtt", "not a database");
    writeFile(folder_ + "t1/notes.txt", "notes");
    // Creating a task makes its file the work database, so the project has to be opened again
    // before the tests start.
    ASSERT_EQ(project_.open().code, 0);
  }

  // The folder is given without a closing slash and need not exist, not even its parents, as in
  // "t2/deep"; create() sees to both. A failed ASSERT leaves only this helper, not the test.
  void makeTask(const std::string& subFolder, const std::string& fileName, const std::string& name) {
    TaskDAO task;
    task.name = name;
    task.FolderPath = folder_ + subFolder;
    task.TaskFileName = fileName;
    ASSERT_EQ(task.create().code, 0);
  }

  // Takes the tasks over: each is deleted once its text is made, and the list is emptied so that
  // no dangling pointer stays in it. Some callers use it for that alone and drop the texts.
  static std::vector<std::string> describe(std::list<TaskDAO*>& tasks) {
    std::vector<std::string> texts;
    for (TaskDAO* task : tasks) {
      texts.push_back(task->name + " " + task->FolderPath + task->TaskFileName + " " + std::to_string(task->id));
      delete task;
    }
    tasks.clear();
    return texts;
  }
};

TEST_F(TaskListTest, ListsReadableTasksAndReopensThePreviousWorkDatabase) {
  // Listed tasks carry the id -1 instead of the id of their row in the task file.
  const std::vector<std::string> expected = {"Alpha " + folder_ + "t1/a.qrtt -1",
                                             "Beta " + folder_ + "t2/deep/b.qrtt -1"};
  // The start-up state has the configuration file as the work database.
  const struct {
    const char* state;
    // ASSERT macros need a function that returns void, and a failure leaves only the lambda. The
    // loop therefore checks the state once more before it goes on.
    std::function<void()> enter;
    std::string previous;
  } states[] = {
      {"a project open", [&] { ASSERT_EQ(MarvaneNew::setCurrentWorkDB(folder_ + "Hull.QRTP", 1).code, 0); },
       folder_ + "Hull.QRTP"},
      {"no work database", [] { MarvaneNew::setCurrentWorkDB("", 1); }, ""},
      {"start-up", [&] {
         // Assigning alone would construct the new facade while the old one still exists, so the
         // old one is destroyed first.
         facade_.reset();
         facade_ = std::make_unique<MarvaneNew>(configPath_);
       },
       configPath_},
  };
  for (const auto& state : states) {
    SCOPED_TRACE(state.state);
    state.enter();
    ASSERT_EQ(MarvaneNew::getCurrentWorkDB(), state.previous);
    std::list<TaskDAO*> tasks;
    const ResultMsg result = project_.getTaskList(tasks);
    EXPECT_EQ(result.code, 0) << result.message;
    EXPECT_EQ(describe(tasks), expected);
    // The rows are read from the task files, yet the caller must find the same work database as
    // before, or again none, in which case its data manager is null.
    EXPECT_EQ(MarvaneNew::getCurrentWorkDB(), state.previous);
    EXPECT_EQ(MarvaneNew::getCurrentWorkDBIDM() != nullptr, !state.previous.empty());
  }
}

TEST_F(TaskListTest, AppendsToTheCallersListAndLeavesAProjectWithoutTasksAlone) {
  // One record given plus the two readable tasks makes three: the list is extended, not replaced.
  std::list<TaskDAO*> tasks{new TaskDAO()};
  ASSERT_EQ(project_.getTaskList(tasks).code, 0);
  EXPECT_EQ(tasks.size(), 3u);
  // Called to free the tasks and empty the list, which the check for an empty list below depends
  // on.
  describe(tasks);

  ProjectDAO empty;
  empty.name = "Empty";
  empty.ProjectFileName = "Empty.QRTP";
  ASSERT_EQ(empty.create().code, 0);
  // The statement left pending in the session serves as a marker: reopening the work database
  // would lose it, even though its path would look unchanged.
  BlobTestDAO pending;
  pending.save(1);
  ASSERT_EQ(empty.getTaskList(tasks).code, 0);
  EXPECT_TRUE(tasks.empty());
  EXPECT_EQ(MarvaneNew::getCurrentWorkDB(), empty.FolderPath + "Empty.QRTP");
  EXPECT_FALSE(MarvaneNew::getCurrentWorkDBIDM()->getPSession()->sqlText.empty());  // not reopened
}

TEST_F(TaskListTest, TaskCreateAndOpenRefuseMissingInputInOrder) {
  // Each case supplies one field more than the one before, so the message shows which check comes
  // first: name, then folder, then file name. Blanks and tabs count as missing.
  const struct {
    std::string name, folder, fileName, created, opened;
  } cases[] = {{" ", " ", " ", "任务无法建立！ 任务名不能为空。", "任务无法打开！ 任务名不能为空。"},
               {"T", "\t", " ", "任务无法建立！ 任务文件夹路径不能为空。", "任务无法打开！ 任务文件夹路径不能为空。"},
               {"T", "t9", "  ", "任务无法建立！ 任务文件名不能为空。", "任务无法打开！ 任务文件名不能为空。"},
               {"T", "t9", "missing.qrtt", "", "任务无法打开！ 任务文件不存在。" + scratch_->path() + "t9/missing.qrtt"}};
  for (const auto& c : cases) {
    TaskDAO task;
    task.name = c.name;
    task.FolderPath = c.folder;
    task.TaskFileName = c.fileName;
    const ResultMsg opened = task.open();
    EXPECT_EQ(opened.code, 1);
    EXPECT_EQ(opened.message, c.opened);
    // Nothing is missing in the last case, so create() would really make the task; only open() is
    // expected to refuse it.
    if (c.created.empty()) continue;
    const ResultMsg created = task.create();
    EXPECT_EQ(created.code, 1);
    EXPECT_EQ(created.message, c.created);
  }
  EXPECT_FALSE(fs::exists("t9"));
}

TEST_F(TaskListTest, TaskCreateRefusesAnExistingFileAndNamesUnnamedTasks) {
  TaskDAO existing;
  existing.name = "Again";
  existing.FolderPath = folder_ + "t1";
  existing.TaskFileName = "a.qrtt";
  const ResultMsg refused = existing.create();
  EXPECT_EQ(refused.code, 1);
  EXPECT_EQ(refused.message, "任务无法建立！ 项目文件已存在。" + folder_ + "t1/a.qrtt");
  // The refusal comes before any switch, so the project opened in SetUp is still the work
  // database.
  EXPECT_EQ(MarvaneNew::getCurrentWorkDB(), folder_ + "Hull.QRTP");

  // A new record is already called "new DAO", so it passes the check for an empty name. Its
  // relative folder is made absolute and created with its parents.
  TaskDAO unnamed;
  unnamed.FolderPath = "tasks/new";
  unnamed.TaskFileName = "n.qrtt";
  ASSERT_EQ(unnamed.create().code, 0);
  EXPECT_EQ(unnamed.name, "new DAO");
  EXPECT_EQ(unnamed.FolderPath, scratch_->path() + "tasks/new/");
  EXPECT_GT(unnamed.id, 0);
  EXPECT_EQ(MarvaneNew::getCurrentWorkDB(), scratch_->path() + "tasks/new/n.qrtt");
}

TEST_F(TaskListTest, TaskOpenWritesItsNameIntoTheLastTaskRow) {
  // The order matters: the third case adds a row to the file that the second one has already
  // renamed.
  const struct {
    std::string fileName;
    int rowsBefore;
  } cases[] = {{"t3/empty.qrtt", 0}, {"t1/a.qrtt", 1}, {"t1/a.qrtt", 2}};
  for (const auto& c : cases) {
    if (c.rowsBefore == 2) {
      // save() writes to the work database, which must therefore be the task file here.
      ASSERT_EQ(MarvaneNew::setCurrentWorkDB(folder_ + c.fileName, 1).code, 0);
      TaskDAO second;
      second.name = "Second";
      ASSERT_EQ(second.save(0).code, 0);
    }
    TaskDAO task;
    task.name = "Renamed";
    task.FolderPath = folder_ + fs::path(c.fileName).parent_path().string();
    task.TaskFileName = fs::path(c.fileName).filename().string();
    ASSERT_EQ(task.open().code, 0) << c.fileName;
    EXPECT_EQ(MarvaneNew::getCurrentWorkDB(), folder_ + c.fileName);
    std::list<ITableData> rows;
    MarvaneNew::getCurrentWorkDBIDM()->getITableData("T_TaskInfo_1", {}, rows, nullptr);
    // A file without a row gets one, while existing rows are updated and not added to: 0 and 1
    // both give 1, and 2 stays 2.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(std::max(c.rowsBefore, 1)));
    EXPECT_EQ(rows.back().getColValueByName("CName_1"), "Renamed");
    // The opened record takes the id of the row it wrote to.
    EXPECT_EQ(rows.back().getColValueByName("id"), std::to_string(task.id));
    if (c.rowsBefore == 2) EXPECT_EQ(rows.front().getColValueByName("CName_1"), "Renamed");  // by the case before
  }
}

}  // namespace
}  // namespace MarvaneSpace
