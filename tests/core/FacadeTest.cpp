/*
 * Tests the facade that starts the service and holds the project-manage, configuration and work
 * databases as shared static state. Most tests begin in a started world, call the static functions
 * and then compare three views: the returned code and message, the captured log, and the files
 * read on their own. Work files are opened after the configuration, because the configuration
 * supplies the model they are checked against. A further fixture switches to a configuration with
 * a newer project model to exercise the upgrade.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "ConfigModels.h"
#include "MVNService/FolderHelper.h"
#include "MVNService/InstanceDataManager.h"
#include "MVNService/MVNService.h"
#include "MVNService/MVNSession.h"
#include "MVNService/MetaDataManager.h"
#include "StoredFile.h"
#include "TestWorld.h"
#include "core/MarvaneNew.h"
#include "rulecheck/Csr_Tools_CrossTieDAO.h"
#include "workspace/BlobTestDAO.h"

namespace MarvaneSpace {
namespace {

using FacadeTest = TestWorld;

// The log lines of the error kind: "YYYY-MM-DD HH:MM:SS.uuuuuu ERROR ...".
std::vector<std::string> errorLines(const LogCapture& log) {
  std::vector<std::string> errors;
  for (const std::string& line : log.lines()) {
    // The kind starts at offset 27: 10 for the date, 1 space, 15 for the time with microseconds, 1
    // space. A line shorter than 27 characters would make compare() throw.
    if (line.compare(27, 6, "ERROR ") == 0) errors.push_back(line);
  }
  return errors;
}

// Reads in binary mode so no byte is translated; a file that cannot be opened gives an empty
// string.
std::string bytesOf(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Until a work file is opened, the configuration file also serves as the work database, which is
// why both paths are equal here.
TEST_F(FacadeTest, StartUpOpensAllThreeDatabasesAndCreatesTheProjectManageFile) {
  EXPECT_EQ(MarvaneNew::getCurrPlatformStatus(), "OK");
  EXPECT_TRUE(std::filesystem::exists("MVNProjectManage.mvn"));
  EXPECT_EQ(MarvaneNew::getCurrentMVNConfigDB(), configPath_);
  EXPECT_EQ(MarvaneNew::getCurrentWorkDB(), configPath_);
  EXPECT_NE(MarvaneNew::getCurrMVNConfigIDM(), nullptr);
  EXPECT_TRUE(log_->contains(MarvaneNew::getReleaseVersion()));
  EXPECT_TRUE(log_->contains("当前初始化MVNConfig.mvn路径 = " + configPath_));
  EXPECT_TRUE(log_->contains("[0] MarvaneNew::MarvaneNew()::pMyConfigInstanceDM->createEntityModelInstance_Create()"));
  EXPECT_EQ(errorLines(*log_), std::vector<std::string>{});

  // A second start-up finds the file and upgrades it instead of creating it.
  facade_.reset();
  log_->clear();
  facade_ = std::make_unique<MarvaneNew>(configPath_);
  EXPECT_TRUE(log_->contains("MarvaneNew::MarvaneNew()::_spCurrMVNProjectManageIDM->upgradeVersion()"));
  EXPECT_FALSE(log_->contains("createEntityModelInstance_Create"));
  EXPECT_EQ(errorLines(*log_), std::vector<std::string>{});
  EXPECT_EQ(MarvaneNew::getCurrentWorkDB(), configPath_);
  log_->clear();
  { MarvaneNew withoutPath; }
  // A facade built without a path still sets the work database, taking the configuration path
  // already in use.
  EXPECT_TRUE(log_->contains("设置当前工作文件路径 = " + configPath_));
  EXPECT_EQ(errorLines(*log_), std::vector<std::string>{});
}

// The file the configuration tool has just written is the work database of
// every start-up: bringing it to the newest version of its model, which is
// its own, changes nothing and succeeds.
TEST_F(FacadeTest, AFreshConfigurationFileOpensAsTheWorkDatabaseWithTheUpgrade) {
  const std::string fresh = scratch_->path() + "fresh.mvn";
  ASSERT_EQ(writeConfigDatabase(fresh).code, 0);
  // Taken before the file is opened, so any write made by the upgrade would show up in the
  // comparison.
  const std::string before = bytesOf(fresh);
  const ResultMsg opened = MarvaneNew::setCurrentWorkDB(fresh, 1);
  EXPECT_EQ(opened.code, 0) << opened.message;
  EXPECT_EQ(MarvaneNew::getCurrentWorkDB(), fresh);
  // An empty path closes the work database, so the bytes are compared when it is no longer open.
  MarvaneNew::setCurrentWorkDB("", 1);
  EXPECT_EQ(bytesOf(fresh), before);
}

// The log lines reach the log file the service chose, byte for byte and in
// order; an error line writes out every line before it.
class LogFileContentTest : public TestWorld {
 protected:
  // The variable has to go before the base set-up, which starts the service and with it the choice
  // of log file. It is not put back here.
  void SetUp() override {
    unsetenv("MVN_LOG_FILE");  // the file of this test's own folder
    TestWorld::SetUp();
  }
};

TEST_F(LogFileContentTest, HoldsEveryLineUpToTheLastError) {
  ASSERT_EQ(MarvaneNew::getCurrService()->logFilePath, "MVNService.log");
  openNewWorkFile();
  BlobTestDAO record;
  ASSERT_EQ(record.save(0).code, 0);
  BlobTestDAO ghost;
  // A record with an id set is saved as an update, and the new file holds no row 99, so this save
  // fails.
  ghost.id = 99;
  ASSERT_NE(ghost.save(0).code, 0);  // logs an error, then "RUN_END:"

  std::string logged;
  for (const std::string& line : log_->lines()) logged += line;
  const std::size_t lastError = logged.rfind("T_BlobTest_114DAO::save() : ");
  ASSERT_NE(lastError, std::string::npos);
  // Cuts just after the line break that ends the last error line; the + 1 keeps the break itself.
  const std::string upToTheError = logged.substr(0, logged.find('\n', lastError) + 1);
  const std::string written = StoredFile::bytes(scratch_->path() + "MVNService.log");
  EXPECT_EQ(written.substr(0, upToTheError.size()), upToTheError);
  // The reverse check: the file may stop short of the captured log, because lines after the error
  // can still be waiting to be written, but what it holds must be a prefix of that log.
  EXPECT_EQ(logged.substr(0, written.size()), written);  // the lines logged and nothing else
  EXPECT_NE(upToTheError.find("\xb4\xfd" "update"), std::string::npos);  // GBK bytes, as the library wrote them
}

// The service is shared by all facade objects, so a second facade must not replace the pointer
// that callers may hold.
TEST_F(FacadeTest, ConstructionWithoutPathReusesTheService) {
  MVNService* service = MarvaneNew::getCurrService();
  MarvaneNew second;
  EXPECT_EQ(MarvaneNew::getCurrService(), service);
  EXPECT_EQ(MarvaneNew::getCurrentMVNConfigDB(), configPath_);
}

// The getters are static and remain callable with no facade alive; they then return null or an
// empty path. A new facade can start everything again and releases it in the same way.
TEST_F(FacadeTest, DestructionReleasesEverythingAndASecondOneIsHarmless) {
  facade_.reset();
  EXPECT_EQ(MarvaneNew::getCurrService(), nullptr);
  EXPECT_EQ(MarvaneNew::getCurrMVNConfigMDM(), nullptr);
  EXPECT_EQ(MarvaneNew::getCurrMVNConfigIDM(), nullptr);
  EXPECT_EQ(MarvaneNew::getCurrentWorkDBIDM(), nullptr);
  EXPECT_EQ(MarvaneNew::getCurrentWorkDB(), "");
  { MarvaneNew another(configPath_); }
  EXPECT_EQ(MarvaneNew::getCurrService(), nullptr);
}

// Uses no fixture, because the standard world starts with the full set of models. The folder and
// the log are declared before the facade, so they are destroyed after it and its shutdown still
// finds them.
TEST(FacadeWithoutProjectManageModel, LeavesTheProjectManageDatabaseClosedButReportsOK) {
  ScratchFolder scratch;
  LogCapture log;
  std::vector<ModelSchema> models = declaredModels();
  // Relies on the project-manage model being the first one declared.
  models.erase(models.begin());  // "M_ProjectManage"
  const std::string config = scratch.path() + "config.mvn";
  ASSERT_EQ(MVNService::createConfigFile(config, models, kConfigModelName).code, 0);
  MarvaneNew facade(config);
  EXPECT_FALSE(std::filesystem::exists("MVNProjectManage.mvn"));
  // The missing model is reported by a single error line in the log and not through the platform
  // status.
  EXPECT_EQ(MarvaneNew::getCurrPlatformStatus(), "OK");
  EXPECT_TRUE(log.contains("MarvaneNew::MarvaneNew() : ERROR：获取M_ProjectManage模型的最大版本号失败!"));
  EXPECT_EQ(errorLines(log).size(), 1u);
}

TEST_F(FacadeTest, UpdateCommitSumsTheCommitsAndReportsTheWorkDatabaseIds) {
  openNewWorkFile();
  log_->clear();
  // Committing with nothing pending succeeds and writes one log line.
  EXPECT_EQ(MarvaneNew::updateCommit().code, 0);
  EXPECT_EQ(log_->count("MarvaneNew::updateCommit() "), 1u);
  EXPECT_TRUE(log_->contains("[0] MarvaneNew::updateCommit() "));

  BlobTestDAO first, second;
  // save(1) defers the write, so the ids come from the commit below and not from the save itself.
  first.save(1);
  second.save(1);
  const ResultMsg committed = MarvaneNew::updateCommit();
  EXPECT_EQ(committed.code, 0);
  // The message carries the new ids in the order of the saves, and a new file starts at 1.
  EXPECT_EQ(DAO::returnMsgToVId(committed.message), (std::vector<int>{1, 2}));
}

TEST_F(FacadeTest, SetCurrentWorkDB) {
  const std::string work = openNewWorkFile();
  EXPECT_EQ(MarvaneNew::getCurrentWorkDB(), work);

  // The refused path must leave the open work database in place; the old file is not closed before
  // the new one is known to exist.
  const ResultMsg missing = MarvaneNew::setCurrentWorkDB(scratch_->path() + "absent.QRTP", 1);
  EXPECT_EQ(missing.code, 1);
  EXPECT_EQ(missing.message, "指定数据文件不存在！路径为： " + scratch_->path() + "absent.QRTP");
  EXPECT_EQ(MarvaneNew::getCurrentWorkDB(), work);

  // A path of blanks is trimmed to an empty one, which means "close" and not "file missing".
  const ResultMsg closed = MarvaneNew::setCurrentWorkDB("   ", 1);
  EXPECT_EQ(closed.code, 0);
  EXPECT_EQ(closed.message, "currWorkDBIDM 已经释放置空。");
  EXPECT_EQ(MarvaneNew::getCurrentWorkDBIDM(), nullptr);
  // Closing again with nothing open gives the same answer, so callers need not check first.
  EXPECT_EQ(MarvaneNew::setCurrentWorkDB("", 1).message, "currWorkDBIDM 已经释放置空。");

  // Trimmed, and opened without a version check when upgrade is not 1.
  log_->clear();
  EXPECT_EQ(MarvaneNew::setCurrentWorkDB("  " + work + " ", 0).code, 0);
  EXPECT_EQ(MarvaneNew::getCurrentWorkDB(), work);
  // The version query would leave this name in the log, so its absence shows that the check was
  // skipped.
  EXPECT_FALSE(log_->contains("getCurrMaxVersionNoFromDB"));
}

// There is no updateCommit() here: the deferred record has to reach the first file through the
// switch to the second one.
TEST_F(FacadeTest, SwitchingWorkDatabasesKeepsDeferredChanges) {
  const std::string first = openNewWorkFile("first.QRTP");
  BlobTestDAO pending;
  pending.IntData = 7;
  pending.save(1);
  openNewWorkFile("second.QRTP");
  MarvaneNew::setCurrentWorkDB(first, 1);
  std::list<BlobTestDAO*> found;
  BlobTestDAO::FindAll(found);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found.front()->IntData, 7);
  // The records found belong to the caller, who deletes them.
  for (auto* record : found) delete record;
}

// A missing file is noticed before anything is closed, so the open configuration survives; the
// status still takes the error text.
TEST_F(FacadeTest, SetCurrMVNConfigDBWithAMissingFileKeepsTheOpenOne) {
  const ResultMsg missing = MarvaneNew::setCurrMVNConfigDB(scratch_->path() + "none.mvn");
  EXPECT_EQ(missing.code, 1);
  EXPECT_EQ(missing.message, "ERROR：configDb文件不存在!");
  EXPECT_EQ(MarvaneNew::getCurrPlatformStatus(), "ERROR：configDb文件不存在!");
  EXPECT_EQ(MarvaneNew::getCurrentMVNConfigDB(), configPath_);
}

// Here the file exists and fails only on opening, so unlike with a missing file the former
// configuration is gone afterwards.
TEST_F(FacadeTest, SetCurrMVNConfigDBRefusesAFileThatIsNoDatabase) {
  const std::string text = scratch_->path() + "notes.mvn";
  const std::string notes = "not a database at all, just some text in a file\n";
  StoredFile::write(text, notes);
  const ResultMsg refused = MarvaneNew::setCurrMVNConfigDB(text);
  EXPECT_NE(refused.code, 0);
  // rfind() with position 0 tests for a prefix, leaving room for the details that follow.
  EXPECT_EQ(refused.message.rfind("ERROR：_spCurrService->createSession（）失败!", 0), 0u);
  EXPECT_EQ(MarvaneNew::getCurrMVNConfigMDM(), nullptr);
  EXPECT_EQ(StoredFile::bytes(text), notes);  // left as it was
  // A journal beside the file would be a sign that a write had begun.
  EXPECT_FALSE(std::filesystem::exists(text + "-journal"));
}

// A configuration database whose project model is newer than the file
// created from the declared tables: a table the file has gains two columns,
// and there is a table more.
class VersionedConfig : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    // Created first, under the original configuration; after the switch below it would already
    // have the newer layout.
    oldFile_ = createModelFile("old.QRTP");
    std::vector<ModelSchema> models = declaredModels();
    // Index 1 is the project model, following the project-manage model at index 0. The new columns
    // go at the end, where the upgrade is expected to add them.
    for (TableSchema& table : models[1].tables) {
      if (table.name != "T_Csr_Tools_CrossTie_2") continue;
      table.columns.push_back({"CAddedText_900", kColumnText});
      table.columns.push_back({"CAddedNumber_900", kColumnDouble});
    }
    models[1].tables.push_back({"T_Extra_900", {{"CValue_900", kColumnInteger}}});
    const std::string config = scratch_->path() + "config2.mvn";
    ASSERT_EQ(MVNService::createConfigFile(config, models, kConfigModelName).code, 0);
    // From here on the newest project version is 900, the number that ends the added names.
    ASSERT_EQ(MarvaneNew::setCurrMVNConfigDB(config).code, 0);
  }
  std::string oldFile_;
};

// In these tests type 3 stands for a file older than the configuration's model, and type 2 is what
// the same check gives once the file is upgraded.
TEST_F(VersionedConfig, CheckWorkDBVersionTypeComparesWithTheNewestVersion) {
  int type = 0;
  ResultMsg checked = MarvaneNew::CheckWorkDBVersionType(oldFile_, type);
  EXPECT_EQ(checked.code, 0);
  EXPECT_EQ(type, 3);
  EXPECT_EQ(checked.message, "workDB文件的版本低于当前组件数据结构版本");

  // 42 is a marker: on failure the output argument must keep what the caller put there.
  type = 42;
  checked = MarvaneNew::CheckWorkDBVersionType(scratch_->path() + "absent.QRTP", type);
  EXPECT_EQ(checked.code, 1);
  EXPECT_EQ(type, 42);
  // Checking a file must not make it the current work database.
  EXPECT_EQ(MarvaneNew::getCurrentWorkDB(), configPath_);
}

TEST_F(VersionedConfig, OpeningAnOlderFileUpgradesItAndKeepsItsRows) {
  // Opened with 0, so no upgrade happens and the rows are written in the old layout first.
  ASSERT_EQ(MarvaneNew::setCurrentWorkDB(oldFile_, 0).code, 0);
  BlobTestDAO kept;
  kept.IntData = 5;
  ASSERT_EQ(kept.save(0).code, 0);
  Csr_Tools_CrossTieDAO crossTie;
  crossTie.SectionID = 7;
  crossTie.Cross_type = 3;
  ASSERT_EQ(crossTie.save(0).code, 0);
  // Sorting by cid gives the columns in table order, and "notnull" is quoted because it is a
  // keyword in SQLite.
  const std::string kColumns =
      "SELECT name, type, \"notnull\", dflt_value FROM pragma_table_info('T_Csr_Tools_CrossTie_2') ORDER BY cid";
  std::vector<std::string> columns = StoredFile::rows(oldFile_, kColumns);
  // Guards the later comparison: a query that returned nothing would make the expected list
  // meaningless.
  ASSERT_GT(columns.size(), 20u);
  // Shows that the extra table is absent beforehand, so finding it later is the work of the
  // upgrade.
  EXPECT_TRUE(StoredFile::rows(oldFile_, "SELECT name FROM sqlite_master WHERE name = 'T_Extra_900'").empty());

  // Lower-case extension: still a project file.
  const std::string path = scratch_->path() + "old.qrtp";
  std::filesystem::rename(oldFile_, path);
  ASSERT_EQ(MarvaneNew::setCurrentWorkDB(path, 1).code, 0);
  EXPECT_EQ(MarvaneNew::getCurrentWorkDBIDM()->modelVersion, 900);

  // The file, read on its own: the new columns follow the old ones with the
  // defaults of their kinds, the rows keep their values, the new table is there.
  columns.push_back("CAddedText_900|TEXT|1|''");
  columns.push_back("CAddedNumber_900|REAL|1|0.0");
  EXPECT_EQ(StoredFile::rows(path, kColumns), columns);
  // With a cross tie id of 1 the expected row is 1|7|3||0.0: nothing between two bars for the
  // empty text, then the default number.
  EXPECT_EQ(StoredFile::rows(path, "SELECT id, CSectionID_2, CCross_type_5, CAddedText_900, CAddedNumber_900 "
                                   "FROM T_Csr_Tools_CrossTie_2"),
            std::vector<std::string>{std::to_string(crossTie.id) + "|7|3||0.0"});
  EXPECT_EQ(StoredFile::rows(path, "SELECT id, CIntData_114 FROM T_BlobTest_114"),
            std::vector<std::string>{std::to_string(kept.id) + "|5"});
  EXPECT_EQ(StoredFile::rows(path, "SELECT name, type FROM pragma_table_info('T_Extra_900') ORDER BY cid"),
            (std::vector<std::string>{"id|INTEGER", "CValue_900|INTEGER"}));
  EXPECT_EQ(StoredFile::rows(path, "SELECT value FROM MVN_Meta WHERE key = 'versionNo'"),
            std::vector<std::string>{"900"});

  // Reads the old row once more through the record class, since the checks above bypass it.
  BlobTestDAO* found = nullptr;
  BlobTestDAO::FindByID(kept.id, found);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->IntData, 5);
  delete found;

  int type = 0;
  // The same file that counted as older before the upgrade is now up to date.
  EXPECT_EQ(MarvaneNew::CheckWorkDBVersionType(path, type).code, 0);
  EXPECT_EQ(type, 2);
}

TEST_F(FacadeTest, SettingsKeepTheirOldValueWhenRefused) {
  std::filesystem::create_directories("projects/a");
  // The folder is stored in normal form: "projects/a/../a/" becomes the full path ending in
  // "projects/a/".
  ASSERT_EQ(MarvaneNew::setDefaultProjectTopFolder("projects/a/../a/").code, 0);
  EXPECT_EQ(MarvaneNew::getDefaultProjectTopFolder(), scratch_->path() + "projects/a/");
  const ResultMsg missingFolder = MarvaneNew::setDefaultProjectTopFolder("nowhere");
  EXPECT_EQ(missingFolder.code, 1);
  EXPECT_EQ(missingFolder.message, "设置默认项目总目录失败！目录不存在！");
  EXPECT_EQ(MarvaneNew::getDefaultProjectTopFolder(), scratch_->path() + "projects/a/");
  // A refused folder leaves the platform status alone, whereas the refused template below changes
  // it.
  EXPECT_EQ(MarvaneNew::getCurrPlatformStatus(), "OK");

  { std::ofstream("template.xml") << "<t/>"; }
  ASSERT_EQ(MarvaneNew::setXMLTemplatePath("template.xml").code, 0);
  const ResultMsg missingFile = MarvaneNew::setXMLTemplatePath("none.xml");
  EXPECT_EQ(missingFile.code, 1);
  // The template path is kept as it was given, not made absolute like the project folder.
  EXPECT_EQ(MarvaneNew::getXMLTemplatePath(), "template.xml");
  EXPECT_EQ(MarvaneNew::getCurrPlatformStatus(), "ERROR：XML输入输出格式模板文件不存在!");
}

}  // namespace
}  // namespace MarvaneSpace
