// Database files of another model under a name that says project (".QRTP")
// or project-manage database: refused, never converted to the model the name
// says, and not kept as the work database.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "FaultVfs.h"
#include "StoredFile.h"
#include "ProbeRecord.h"
#include "TestWorld.h"
#include "workspace/ProjectDAO.h"

namespace MarvaneSpace {
namespace {

namespace fs = std::filesystem;

// Declared ahead because Kind refers to the fixture, while the fixture's own base names Kind as a
// parameter type.
class OtherModelFileTest;

// A file of one model, and the name it is given in the folder "other".
struct Kind {
  const char* name;
  const char* targetName;
  std::function<std::string(OtherModelFileTest&)> source;
};

// How the file comes to stand under that name.
struct Placement {
  // Becomes the middle part of the test name in caseName, so it must hold only letters, digits or
  // underscores.
  const char* name;
  std::function<void(const std::string& source, const std::string& target)> place;
};

// An entry point that opens the file as a work database, and how its
// refusal begins.
struct Opener {
  const char* name;
  std::function<ResultMsg(const std::string& path)> open;
  // Compared from the first character of the message, so text added in front of it fails the test;
  // what follows it is free.
  const char* refusal;
};

class OtherModelFileTest : public TestWorld,
                           public ::testing::WithParamInterface<std::tuple<Kind, Placement, Opener>> {
 public:
  // These getters are public because the lambdas of kKinds stand outside the class and cannot
  // reach the fixture's protected members.
  std::string configPath() const { return configPath_; }
  std::string taskFile() { return createModelFile("task.qrtt", "TD"); }
  std::string projectManageFile() const { return scratch_->path() + "MVNProjectManage.mvn"; }
  std::string projectFile() const { return goodPath_; }

 protected:
  // The row "kept" is committed at once with save(0), so that good.QRTP has content to compare
  // after the refusal. The folder "other" is made by a relative path, while the test builds its
  // target from scratch_->path(): both must mean the same place.
  void SetUp() override {
    TestWorld::SetUp();
    goodPath_ = openNewWorkFile("good.QRTP");
    ProbeRecordDAO record;
    record.Note = "kept";
    ASSERT_EQ(record.save(0).code, 0);
    fs::create_directory("other");
  }

  std::string goodPath_;
};

// The first three kinds pose as a project; the last is the reverse, a real project under the name
// of the project-manage database.
const Kind kKinds[] = {
    {"ConfigurationDatabase", "Ship.QRTP", [](OtherModelFileTest& test) { return test.configPath(); }},
    {"TaskFile", "Ship.QRTP", [](OtherModelFileTest& test) { return test.taskFile(); }},
    {"ProjectManageDatabase", "Ship.QRTP", [](OtherModelFileTest& test) { return test.projectManageFile(); }},
    {"ProjectFile", "MVNProjectManage.mvn", [](OtherModelFileTest& test) { return test.projectFile(); }},
};

// Through a link, a write to the target would change the source file itself, which is why the test
// compares the bytes of both.
const Placement kPlacements[] = {
    {"Copied", [](const std::string& source, const std::string& target) { fs::copy_file(source, target); }},
    {"Linked", [](const std::string& source, const std::string& target) { fs::create_symlink(source, target); }},
};

// The second refusal contains the whole of the first, since ProjectDAO::open() reports the failure
// of setCurrentWorkDB() behind a prefix of its own.
const Opener kOpeners[] = {
    {"setCurrentWorkDB", [](const std::string& path) { return MarvaneNew::setCurrentWorkDB(path, 1); },
     "项目文件自动版本升级失败！ERROR: "},
    {"ProjectOpen",
     [](const std::string& path) {
       ProjectDAO project;
       project.name = "Ship";
       // For a target ending in "other/Ship.QRTP", the folder ends in "other" without a slash and
       // the file name is "Ship.QRTP".
       project.FolderPath = fs::path(path).parent_path().string();
       project.ProjectFileName = fs::path(path).filename().string();
       return project.open();
     },
     "设置当前工作文件MarvaneNew::setCurrentWorkDB()失败！ERROR: 项目文件自动版本升级失败！ERROR: "},
};

// GoogleTest finds these overloads by argument-dependent lookup, so they must stay in the
// namespace of the structs; without them it prints raw bytes.
void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.name; }
void PrintTo(const Placement& placement, std::ostream* out) { *out << placement.name; }
void PrintTo(const Opener& opener, std::ostream* out) { *out << opener.name; }

std::vector<std::string> namesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  return names;
}

TEST_P(OtherModelFileTest, IsRefusedNotConvertedAndNotKeptOpen) {
  const auto& [kind, placement, opener] = GetParam();
  const std::string source = kind.source(*this);
  const std::string target = scratch_->path() + "other/" + kind.targetName;
  placement.place(source, target);
  // Makes the good file current right before the attempt, so the null manager checked below means
  // that a refused open leaves no work database, not even the former one.
  MarvaneNew::setCurrentWorkDB(goodPath_, 1);
  const std::string sourceBytes = StoredFile::bytes(source);
  const std::string targetBytes = StoredFile::bytes(target);
  // Also catches files that an attempt would leave beside the target, such as a journal or a
  // backup.
  const std::vector<std::string> names = namesIn("other");

  const ResultMsg result = opener.open(target);
  EXPECT_EQ(result.code, 1);
  EXPECT_EQ(result.message.rfind(opener.refusal, 0), 0u) << result.message;
  EXPECT_NE(result.message.find("never converted"), std::string::npos) << result.message;
  EXPECT_EQ(MarvaneNew::getCurrentWorkDBIDM(), nullptr);
  EXPECT_EQ(StoredFile::bytes(source), sourceBytes);
  EXPECT_EQ(StoredFile::bytes(target), targetBytes);
  EXPECT_EQ(namesIn("other"), names);

  // A file of the model its name says still opens, with its rows.
  ASSERT_EQ(MarvaneNew::setCurrentWorkDB(goodPath_, 1).code, 0);
  std::list<ProbeRecordDAO*> found;
  ASSERT_EQ(ProbeRecordDAO::FindAll(found).code, 0);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found.front()->Note, "kept");
  // The records that FindAll put in the list belong to the caller.
  for (ProbeRecordDAO* record : found) delete record;
}

// Gives names such as "TaskFile_Linked_ProjectOpen".
std::string caseName(const ::testing::TestParamInfo<std::tuple<Kind, Placement, Opener>>& info) {
  return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name + "_" +
         std::get<2>(info.param).name;
}

// Four kinds, two placements and two openers make 16 tests.
INSTANTIATE_TEST_SUITE_P(Files, OtherModelFileTest,
                         ::testing::Combine(::testing::ValuesIn(kKinds), ::testing::ValuesIn(kPlacements),
                                            ::testing::ValuesIn(kOpeners)),
                         caseName);

}  // namespace
}  // namespace MarvaneSpace
