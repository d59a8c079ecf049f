// MarvaneNew::updateCommit with changes pending in all three databases, and
// with the commits of some of them failing: every commit is attempted, the
// code is the sum of the three, the message the work database's.

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "FaultVfs.h"
#include "ProbeRecord.h"
#include "StoredFile.h"
#include "TestWorld.h"
#include "workspace/SoftwareOperatorDAO.h"

namespace MarvaneSpace {
namespace {

enum class Database { Work, ProjectManage, Configuration };

struct Failing {
  const char* name;
  std::set<Database> databases;
};

void PrintTo(const Failing& failing, std::ostream* out) { *out << failing.name; }

const Failing kFailing[] = {
    {"None", {}},
    {"Work", {Database::Work}},
    {"ProjectManage", {Database::ProjectManage}},
    {"Configuration", {Database::Configuration}},
    {"ProjectManageAndConfiguration", {Database::ProjectManage, Database::Configuration}},
    {"All", {Database::Work, Database::ProjectManage, Database::Configuration}},
};

class UpdateCommitTest : public TestWorld, public ::testing::WithParamInterface<Failing> {
 protected:
  void SetUp() override {
    FaultVfs::install();
    TestWorld::SetUp();
    files_ = {{Database::Work, openNewWorkFile()},
              {Database::ProjectManage, scratch_->path() + "MVNProjectManage.mvn"},
              {Database::Configuration, configPath_}};
  }

  void TearDown() override {
    FaultVfs::disarm();
    TestWorld::TearDown();
  }

  // The names of the committed rows of the table each database got a row in.
  std::vector<std::string> committed(Database database) const {
    static const std::map<Database, std::string> kQuery = {
        {Database::Work, std::string("SELECT CName_1 FROM ") + kProbeTable},
        {Database::ProjectManage, "SELECT CName_1 FROM T_SoftwareOperator_1"},
        {Database::Configuration, std::string("SELECT CName_1 FROM ") + kConfigProbeTable}};
    return StoredFile::rows(files_.at(database), kQuery.at(database));
  }

  // Every sync of the failing databases' files fails: the file names of the
  // project-manage and configuration databases share the start "MVN", and
  // all three files lie in the scratch folder.
  std::string watchedPrefix(const std::set<Database>& failing) const {
    if (failing.size() == 3) return scratch_->path();
    if (failing.size() == 2) return scratch_->path() + "MVN";
    return files_.at(*failing.begin());
  }

  std::map<Database, std::string> files_;
};

TEST_P(UpdateCommitTest, CommitsAllThreeDatabasesAndAddsTheirCodes) {
  const std::set<Database>& failing = GetParam().databases;
  ProbeRecordDAO work;
  work.name = "work row";
  ASSERT_EQ(work.save(1).code, 0);
  SoftwareOperatorDAO projectManage;
  projectManage.name = "operator row";
  ASSERT_EQ(projectManage.save(1).code, 0);
  ConfigProbeDAO configuration;
  configuration.name = "configuration row";
  ASSERT_EQ(configuration.save(1).code, 0);
  for (const auto& file : files_) EXPECT_TRUE(committed(file.first).empty()) << file.second;

  if (!failing.empty()) FaultVfs::arm({FaultVfs::Call::Sync, 1, true, false, watchedPrefix(failing)});
  log_->clear();
  const ResultMsg result = MarvaneNew::updateCommit();
  FaultVfs::disarm();

  // A failed sync is SQLite's SQLITE_IOERR_FSYNC, passed through.
  EXPECT_EQ(result.code, SQLITE_IOERR_FSYNC * static_cast<int>(failing.size()));
  if (failing.count(Database::Work)) {
    EXPECT_NE(result.message.find("commit failed"), std::string::npos) << result.message;
  } else {
    EXPECT_EQ(result.message, "1");  // the id of the one row inserted into the work database
  }
  const std::map<Database, std::string> kRow = {{Database::Work, "work row"},
                                                {Database::ProjectManage, "operator row"},
                                                {Database::Configuration, "configuration row"}};
  for (const auto& file : files_) {
    const std::vector<std::string> expected =
        failing.count(file.first) ? std::vector<std::string>{} : std::vector<std::string>{kRow.at(file.first)};
    EXPECT_EQ(committed(file.first), expected) << file.second;
  }
  ASSERT_EQ(log_->lines().size(), 1u);
  EXPECT_NE(log_->lines().front().find("[" + std::to_string(result.code) + "] MarvaneNew::updateCommit()  : " +
                                       result.message),
            std::string::npos)
      << log_->lines().front();
}

INSTANTIATE_TEST_SUITE_P(Failing, UpdateCommitTest, ::testing::ValuesIn(kFailing),
                         [](const ::testing::TestParamInfo<Failing>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace MarvaneSpace
