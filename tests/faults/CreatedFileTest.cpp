// New project, task and configuration files hold only what their create
// wrote, whatever an earlier file at the name left beside it; and a create
// that fails because another process put its file at the name meanwhile
// leaves that file and its folder alone.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "ConfigModels.h"
#include "FaultVfs.h"
#include "KilledWriter.h"
#include "MVNService/FolderHelper.h"
#include "ProbeRecord.h"
#include "StoredFile.h"
#include "TestWorld.h"
#include "WorkFileCalls.h"

namespace MarvaneSpace {
namespace {

namespace fs = std::filesystem;

using Create = std::function<ResultMsg(const std::string& folder, const std::string& fileName)>;

const Create newProject = createProjectAt;
const Create newTask = onTask<&TaskDAO::create>;

const char* const kRemovedRows = "SELECT CNote_1 FROM T_FaultProbe_1 WHERE CNote_1 LIKE 'removed %'";

class CreatedFileTest : public TestWorld {};

// A damaged file was removed from the name, but the hot journal its killed
// writer left beside it stayed.
TEST_F(CreatedFileTest, ANewFileHoldsNoneOfTheRemovedFileWhoseJournalStayed) {
  const struct {
    const char* name;
    std::string folder;  // in the scratch folder
    std::string fileName;
    Create create;
    const char* model;
  } cases[] = {
      {"project", "P/", "Hull.QRTP", newProject, "M_ProjectData"},
      {"task", "T/", "Task.qrtt", newTask, "TD"},
      {"configuration tool", "C/", "Config.mvn",
       [](const std::string& folder, const std::string& fileName) { return writeConfigDatabase(folder + fileName); },
       kConfigModelName},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string folder = scratch_->path() + c.folder;
    const std::string path = folder + c.fileName;
    fs::create_directories(folder);
    createModelFile(c.folder + c.fileName);
    ASSERT_EQ(StoredFile::rows(path, "INSERT INTO T_FaultProbe_1 (CNote_1) VALUES ('removed 0'), ('removed 1')"),
              std::vector<std::string>{});
    facade_.reset();
    ASSERT_NO_FATAL_FAILURE(leaveHotJournal(path));
    fs::remove(path);
    facade_ = std::make_unique<MarvaneNew>(configPath_);

    const ResultMsg created = c.create(folder, c.fileName);
    ASSERT_EQ(created.code, 0) << created.message;
    EXPECT_FALSE(fs::exists(path + "-journal"));
    EXPECT_EQ(StoredFile::integrity(path), "ok");
    EXPECT_EQ(StoredFile::rows(path, "SELECT value FROM MVN_Meta WHERE key = 'modelName'"),
              std::vector<std::string>{c.model});
    const std::vector<std::string> removed = StoredFile::rows(path, kRemovedRows);
    EXPECT_TRUE(removed.empty() || removed.front().rfind("error: no such table", 0) == 0) << removed.front();
  }
}

// The file appears at the name while the create writes its own: another
// process creates a project or task there, or copies a project there, and
// goes on writing into it.
TEST_F(CreatedFileTest, ACreateThatFindsAnotherFileAtItsNameRemovesNothingOfIt) {
  ProjectDAO source;
  createProject(source, "Source");
  const Create copySource = [&](const std::string& folder, const std::string& fileName) {
    return source.copyProjectFolder(folder, fileName);
  };
  const struct {
    const char* name;
    std::string fileName;
    Create create;
    Create other;
  } cases[] = {
      {"project created by both", "Hull.QRTP", newProject, newProject},
      {"task created by both", "Task.qrtt", newTask, newTask},
      {"project copied there by the other", "Hull.QRTP", newProject, copySource},
  };
  FaultVfs::install();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string folder = scratch_->path() + "made/" + c.name + "/";  // missing, so the create makes it
    const std::string path = folder + c.fileName;
    facade_.reset();
    ChildProcess other([&](int toParent, int fromParent) {
      waitForParent(fromParent);
      MarvaneNew facade(configPath_);
      const ResultMsg made = c.other(folder, c.fileName);
      ProbeRecordDAO row;
      row.Note = "other process";
      const bool written =
          made.code == 0 && MarvaneNew::setCurrentWorkDB(path, 1).code == 0 && row.save(0).code == 0;
      say(toParent, written ? std::to_string(row.id) : "failed: " + made.message);
    });
    ASSERT_TRUE(other.started());
    facade_ = std::make_unique<MarvaneNew>(configPath_);

    // The other process acts once this create opens its own file, before that is in place.
    std::string reported;
    FaultVfs::Plan plan;
    plan.call = FaultVfs::Call::Open;
    plan.pathPrefix = path + ".creating-";
    plan.act = [&] {
      other.tell("go\n");
      reported = other.readLine();
    };
    FaultVfs::arm(plan);
    const ResultMsg created = c.create(folder, c.fileName);
    FaultVfs::disarm();
    ASSERT_NE(reported, "") << "the other process never ran: " << created.message;
    ASSERT_EQ(reported.rfind("failed", 0), std::string::npos) << reported;
    EXPECT_EQ(other.wait(), 0);
    EXPECT_NE(created.code, 0);
    EXPECT_EQ(FolderHelper::FilesInFolder(folder), std::vector<std::string>{c.fileName});
    EXPECT_EQ(StoredFile::rows(path, "SELECT id FROM T_FaultProbe_1 WHERE CNote_1 = 'other process'"),
              std::vector<std::string>{reported});
  }
}

// A create that fails on its own still removes the folder it made, being empty.
TEST_F(CreatedFileTest, AFailedCreateRemovesTheEmptyFolderItMade) {
  FaultVfs::install();
  const struct {
    const char* name;
    const char* fileName;
    Create create;
  } cases[] = {{"project", "Hull.QRTP", newProject}, {"task", "Task.qrtt", newTask}};
  for (const auto& [name, fileName, create] : cases) {
    SCOPED_TRACE(name);
    const std::string folder = scratch_->path() + "failed/" + name + "/";
    FaultVfs::Plan plan;
    plan.call = FaultVfs::Call::Open;
    plan.pathPrefix = folder;
    FaultVfs::arm(plan);
    const ResultMsg created = create(folder, fileName);
    EXPECT_EQ(FaultVfs::disarm(), 1);
    EXPECT_NE(created.code, 0);
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_TRUE(fs::exists(scratch_->path() + "failed/"));
  }
}

}  // namespace
}  // namespace MarvaneSpace
