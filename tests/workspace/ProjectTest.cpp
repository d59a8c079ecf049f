// Project records, their lifecycle and the register of opened projects.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <filesystem>
#include <iterator>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "MVNService/InstanceDataManager.h"
#include "MVNService/MetaDataManager.h"
#include "MVNService/StringHelper.h"
#include "StoredFile.h"
#include "TestWorld.h"
#include "workspace/ProjectDAO.h"
#include "workspace/ProjectOpenedDAO.h"

namespace MarvaneSpace {
namespace {

namespace fs = std::filesystem;

// The finders hand out raw pointers that the caller must delete; wrapped like this, they are freed
// even when an ASSERT leaves the test early.
template <class Record>
using Owned = std::vector<std::unique_ptr<Record>>;

// Each call reads the register afresh and returns new copies, so a result taken earlier does not
// follow later changes.
Owned<ProjectOpenedDAO> registerRows() {
  std::list<ProjectOpenedDAO*> found;
  EXPECT_EQ(ProjectOpenedDAO::FindAll(found), 0);
  return Owned<ProjectOpenedDAO>(found.begin(), found.end());
}

// The folder is compared as a LIKE pattern, so an underscore in it matches any character. The
// tests that use this helper to tell projects apart choose names without one.
Owned<ProjectOpenedDAO> registerRowsOf(const std::string& folder) {
  std::list<ProjectOpenedDAO*> found;
  EXPECT_EQ(ProjectOpenedDAO::FindByPath(folder, found), 0);
  return Owned<ProjectOpenedDAO>(found.begin(), found.end());
}

// Unlike registerRows(), this yields project records filled from the register, together with the
// state of their folder and file on disk.
Owned<ProjectDAO> openedProjects() {
  std::list<ProjectDAO*> found;
  EXPECT_EQ(ProjectDAO::FindAllProjectOpened(found).code, 0);
  return Owned<ProjectDAO>(found.begin(), found.end());
}

// Counts in whatever database is current, so the project in question must be the work database.
// With none set there is no data manager to ask, and the call must not be made.
std::size_t projectRows() {
  std::list<ITableData> rows;
  MarvaneNew::getCurrentWorkDBIDM()->getITableData("T_Project_1", {}, rows, nullptr);
  return rows.size();
}

using Date = std::array<int, 6>;  // year, month, day, hour, minute, second

// The local dates of the seconds from `from` to `to`, read from the C library's clock.
std::vector<Date> datesBetween(std::time_t from, std::time_t to) {
  std::vector<Date> dates;
  // Both ends are included. A call that stays within one second leaves one candidate, and one that
  // crosses into the next leaves two, either of which is right.
  for (std::time_t second = from; second <= to; ++second) {
    std::tm local{};
    localtime_r(&second, &local);
    // The C library counts years from 1900 and months from 0, so 124 and 0 stand for January 2024.
    dates.push_back({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec});
  }
  return dates;
}

// A time stamp made between `from` and `to`: its six numbers are one of
// those seconds, and its text is them in decimal joined by "-".
void expectStampedBetween(const std::string& text, const Date& date, std::time_t from, std::time_t to) {
  const std::vector<Date> dates = datesBetween(from, to);
  EXPECT_NE(std::find(dates.begin(), dates.end(), date), dates.end()) << text;
  std::string written;
  // The numbers are not padded: 2 January 2024, 03:04:05 is written "2024-1-2-3-4-5".
  for (int number : date) written += (written.empty() ? "" : "-") + std::to_string(number);
  EXPECT_EQ(text, written);
}

// Projects are placed in "<scratch>/ships/<name>/" unless a test says otherwise.
class ProjectTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    fs::create_directory(ships());
    // A project whose folder is left blank goes below this one, in a folder of its own name.
    ASSERT_EQ(MarvaneNew::setDefaultProjectTopFolder(ships()).code, 0);
  }

  std::string ships() const { return scratch_->path() + "ships/"; }

  // The folder is left at its default, so create() places the project below ships().
  static ProjectDAO newProject(const std::string& name) {
    ProjectDAO project;
    project.name = name;
    project.ProjectFileName = name + ".QRTP";
    return project;
  }

  // Besides the file this leaves two traces that tests build on: the new project becomes the work
  // database, and the register gains a row. EXPECT is used because ASSERT cannot return from a
  // function with a result.
  static ProjectDAO created(const std::string& name) {
    ProjectDAO project = newProject(name);
    const ResultMsg result = project.create();
    EXPECT_EQ(result.code, 0) << result.message;
    return project;
  }
};

TEST_F(ProjectTest, CreateMakesTheFileTheWorkDatabaseAndRegistersIt) {
  ProjectDAO project = newProject("Hull");
  // The blanks around the name must not reach the folder name, and a folder of nothing but blanks
  // counts as not given.
  project.name = "  Hull ";
  project.FolderPath = "   ";
  // The clock is read on both sides of the call, as the second in which the stamp is made cannot
  // be known.
  const std::time_t before = std::time(nullptr);
  const ResultMsg result = project.create();
  const std::time_t after = std::time(nullptr);
  ASSERT_EQ(result.code, 0) << result.message;

  EXPECT_EQ(project.name, "Hull");
  EXPECT_EQ(project.FolderPath, ships() + "Hull/");
  EXPECT_EQ(project.projectFilePath(), ships() + "Hull/Hull.QRTP");
  EXPECT_TRUE(fs::exists(project.projectFilePath()));
  EXPECT_EQ(MarvaneNew::getCurrentWorkDB(), project.projectFilePath());
  EXPECT_GT(project.id, 0);
  EXPECT_EQ(projectRows(), 1u);

  const Date created = {project.CreateYear, project.CreateMonth, project.CreateDay,
                        project.CreateHour, project.CreateMin,   project.CreateSec};
  // Creation, edit and opening share one stamp. Three separate clock readings could differ by a
  // second and fail the comparisons below.
  expectStampedBetween(project.CreateTime, created, before, after);
  EXPECT_EQ((Date{project.EditYear, project.EditMonth, project.EditDay, project.EditHour, project.EditMin,
                  project.EditSec}),
            created);
  EXPECT_EQ((Date{project.OpenYear, project.OpenMonth, project.OpenDay, project.OpenHour, project.OpenMin,
                  project.OpenSec}),
            created);
  EXPECT_EQ(project.OpenTime, project.CreateTime);
  // The model version is the newest number the configuration database holds for "M_ProjectData",
  // kept as decimal text.
  int newest = 0;
  MarvaneNew::getCurrMVNConfigMDM()->getCurrMaxVersionNoFromDB(newest, "M_ProjectData");
  EXPECT_EQ(project.DB_MVersion, StringHelper::int2String(newest));
  EXPECT_EQ(project.DP_RVersion, MarvaneNew::getReleaseVersion());

  ProjectDAO* stored = nullptr;
  ASSERT_EQ(ProjectDAO::FindAll(stored).code, 0);
  // Ownership is taken before the ASSERT, which would otherwise leave the test with the record
  // unfreed.
  std::unique_ptr<ProjectDAO> owner(stored);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->id, project.id);
  EXPECT_EQ(stored->DP_RVersion, project.DP_RVersion);
  EXPECT_EQ(stored->OpenTime, "");  // kept in the register only

  const Owned<ProjectOpenedDAO> rows = registerRows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->name, "Hull");
  EXPECT_EQ(rows[0]->FolderPath, project.FolderPath);
  EXPECT_EQ(rows[0]->CreateTime, project.CreateTime);
  EXPECT_EQ(rows[0]->Fixed, 1);
}

TEST_F(ProjectTest, CreateAndOpenRefuseMissingInput) {
  struct Case {
    std::string name, fileName, message;
  };
  // White space alone, tabs included, counts as missing for the name and for the file name.
  const Case creates[] = {{"", "a.QRTP", "项目无法建立！ 项目名不能为空。"},
                          {" \t", "a.QRTP", "项目无法建立！ 项目名不能为空。"},
                          {"Hull", "  ", "项目无法建立！ 项目文件名不能为空。"}};
  for (const Case& c : creates) {
    ProjectDAO project;
    project.name = c.name;
    project.ProjectFileName = c.fileName;
    const ResultMsg result = project.create();
    EXPECT_EQ(result.code, 1);
    EXPECT_EQ(result.message, c.message);
  }
  // A new record has a default name but no file name, so it is the file name that open() complains
  // about.
  ProjectDAO unnamedFile;
  EXPECT_EQ(unnamedFile.open().message, "项目无法打开！ 项目文件名不能为空。");
  // The checks come before any work on disk: not even the project folder was made, and nothing was
  // registered.
  EXPECT_TRUE(fs::is_empty(ships()));
  EXPECT_TRUE(registerRows().empty());
}

TEST_F(ProjectTest, CreateRefusesAnExistingFileAndCreatesNothing) {
  const ProjectDAO first = created("Hull");
  const auto fileSize = fs::file_size(first.FolderPath + first.ProjectFileName);
  // Moves away from the first project. Otherwise its file would still be current, and a refused
  // create() that had switched to it would go unnoticed.
  MarvaneNew::setCurrentWorkDB(configPath_, 1);

  ProjectDAO second = newProject("Hull");
  // Another spelling of the first project's folder: the check for an existing file has to work on
  // the resolved path, as the message shows.
  second.FolderPath = ships() + "./Hull";
  second.Calculator = "other";
  const ResultMsg result = second.create();
  EXPECT_EQ(result.code, 1);
  EXPECT_EQ(result.message, "项目无法建立！ 项目文件已存在。" + ships() + "Hull/Hull.QRTP");
  EXPECT_EQ(MarvaneNew::getCurrentWorkDB(), configPath_);
  EXPECT_EQ(fs::file_size(first.FolderPath + first.ProjectFileName), fileSize);
  ASSERT_EQ(registerRows().size(), 1u);
  EXPECT_EQ(registerRows()[0]->CreateTime, first.CreateTime);
}

TEST_F(ProjectTest, AFailedFileCreationRemovesOnlyAFolderItMade) {
  // A folder that was there before may hold the user's files and must survive the failure; one
  // made by create() itself must go again.
  for (const bool folderExisted : {true, false}) {
    const std::string folder = ships() + (folderExisted ? "kept" : "made");
    if (folderExisted) fs::create_directory(folder);
    ProjectDAO project = newProject("Hull");
    project.FolderPath = folder;
    // Declared outside the block so that the result outlives the size limit, which holds for the
    // create() call alone and is lifted before anything else is written.
    ResultMsg result;
    {
      const FileSizeLimit fullDisk(1024);  // the file cannot be written
      result = project.create();
    }
    EXPECT_NE(result.code, 0);
    EXPECT_EQ(result.message.rfind("MarvaneNew::createNewMVN() ERROR: ", 0), 0u) << result.message;
    EXPECT_EQ(fs::exists(folder), folderExisted);
  }
  EXPECT_TRUE(registerRows().empty());
}

TEST_F(ProjectTest, FolderDefaultsToTheTopFolderPlusTheNameAndIsNormalised) {
  // The third text counts from the scratch folder: the doubled slash and the dot drop out and
  // "x/.." cancels itself, which leaves "ships/Hull/".
  const struct {
    std::string written, expected;
  } cases[] = {{" ", ships() + "Hull/"},
               {"", ships() + "Hull/"},
               {"ships//x/../Hull/.", ships() + "Hull/"},
               {"Elsewhere", scratch_->path() + "Elsewhere/"}};
  for (const auto& c : cases) {
    ProjectDAO project = newProject("Hull");
    project.FolderPath = c.written;
    EXPECT_EQ(project.projectFolderPath(), c.expected) << c.written;
    // Asking for the path also writes the resolved form back into the record, so the call is more
    // than a getter.
    EXPECT_EQ(project.FolderPath, c.expected);
    EXPECT_EQ(project.projectFilePath(), c.expected + "Hull.QRTP");
  }
  // The default name "new DAO" is enough for create(): it passes the name check and becomes the
  // folder name, blank included.
  ProjectDAO unnamed;
  unnamed.ProjectFileName = "x.QRTP";
  ASSERT_EQ(unnamed.create().code, 0);
  EXPECT_EQ(unnamed.name, "new DAO");
  EXPECT_EQ(unnamed.FolderPath, ships() + "new DAO/");
}

TEST_F(ProjectTest, OpenTakesOverTheStoredRowAndStampsTheOpenDate) {
  ProjectDAO original = newProject("Hull");
  original.Calculator = "Li";
  original.ShipType_T = 7;
  ASSERT_EQ(original.create().code, 0);
  // With another database current, only open() itself can make the project file the work database
  // again.
  MarvaneNew::setCurrentWorkDB(configPath_, 1);

  ProjectDAO reopened;
  // Stands for whatever the caller had in the record: the stored row wins, so the name reads
  // "Hull" afterwards.
  reopened.name = "ignored";
  reopened.FolderPath = ships() + "x/../Hull//";
  reopened.ProjectFileName = "Hull.QRTP";
  const std::time_t before = std::time(nullptr);
  const ResultMsg result = reopened.open();
  const std::time_t after = std::time(nullptr);
  ASSERT_EQ(result.code, 0) << result.message;
  EXPECT_EQ(MarvaneNew::getCurrentWorkDB(), ships() + "Hull/Hull.QRTP");
  EXPECT_EQ(reopened.id, original.id);
  EXPECT_EQ(reopened.name, "Hull");
  EXPECT_EQ(reopened.Calculator, "Li");
  EXPECT_EQ(reopened.ShipType_T, 7);
  EXPECT_EQ(reopened.FolderPath, original.FolderPath);
  expectStampedBetween(reopened.OpenTime,
                       {reopened.OpenYear, reopened.OpenMonth, reopened.OpenDay, reopened.OpenHour, reopened.OpenMin,
                        reopened.OpenSec},
                       before, after);
  // Opening updates the stored row and the register row in place; an insert would show as a second
  // row in either.
  EXPECT_EQ(projectRows(), 1u);
  ASSERT_EQ(registerRows().size(), 1u);
  EXPECT_EQ(registerRows()[0]->OpenTime, reopened.OpenTime);
  EXPECT_TRUE(log_->contains("ProjectDAO::Open()打开了project文件：" + ships() + "Hull/Hull.QRTP"));
}

TEST_F(ProjectTest, OpenOfAFileWithoutAProjectRowInsertsTheCallersRecord) {
  // The file is a proper database with no project row. There is nothing to take over, so the
  // caller's record is stored and gets its id from the insert.
  fs::create_directory(ships() + "Bare");
  createModelFile("ships/Bare/Bare.QRTP");
  ProjectDAO project = newProject("Bare");
  project.FolderPath = ships() + "Bare";
  ASSERT_EQ(project.open().code, 0);
  EXPECT_GT(project.id, 0);
  EXPECT_EQ(projectRows(), 1u);
}

// Each stored row is written in turn into the one that stays, so the record
// ends as the last row read, with the first row's id.
TEST_F(ProjectTest, OpenOfAFileWithSeveralProjectRowsKeepsTheFirstRowHoldingTheLast) {
  ProjectDAO project = created("Hull");
  ProjectDAO second = newProject("Second");
  second.Modeler = "Zhao";
  ASSERT_EQ(second.DAO::save(0).code, 0);  // a second row, past the project's own save
  ASSERT_EQ(projectRows(), 2u);
  MarvaneNew::setCurrentWorkDB(configPath_, 1);

  ProjectDAO reopened = newProject("Hull");
  ASSERT_EQ(reopened.open().code, 0);
  EXPECT_EQ(reopened.id, project.id);
  EXPECT_EQ(reopened.name, "Second");
  EXPECT_EQ(reopened.Modeler, "Zhao");
  // The last row was stored with "Second.QRTP", but the file name the caller opened with wins over
  // it.
  EXPECT_EQ(reopened.ProjectFileName, "Hull.QRTP");
  // Read from the file with plain SQL, past the project classes, because ProjectDAO::FindAll
  // deletes surplus rows and would hide them. One text per row, its columns joined by "|", so a
  // single element also proves that a single row is left.
  EXPECT_EQ(StoredFile::rows(MarvaneNew::getCurrentWorkDB(), "SELECT id, CName_1, CModeler_49, CProjectFileName_1, "
                                                               "COpenSec_1 FROM T_Project_1"),
            std::vector<std::string>{std::to_string(project.id) + "|Second|Zhao|Hull.QRTP|" +
                                     std::to_string(reopened.OpenSec)});
}

TEST_F(ProjectTest, OpenOfAMissingFileRemovesTheFoldersRegisterRows) {
  ProjectDAO project = created("Hull");
  MarvaneNew::setCurrentWorkDB(configPath_, 1);
  fs::remove(project.projectFilePath());
  // The register row outlives the file; it is open() that removes it, on finding the file missing.
  ASSERT_EQ(registerRowsOf(project.FolderPath).size(), 1u);
  // A second project shows that only the rows of the missing one's folder are removed, not the
  // whole register.
  created("Other");

  const ResultMsg result = project.open();
  EXPECT_EQ(result.code, 1);
  EXPECT_EQ(result.message, "项目无法打开！ 项目文件不存在。" + ships() + "Hull/Hull.QRTP");
  EXPECT_TRUE(registerRowsOf(project.FolderPath).empty());
  EXPECT_EQ(registerRows().size(), 1u);
}

TEST_F(ProjectTest, SurplusProjectRowsAreDeletedAndSaveUpdatesTheRemainingOne) {
  ProjectDAO project = created("Hull");
  ProjectDAO second = newProject("Second");
  ASSERT_EQ(second.DAO::save(0).code, 0);  // a second row, past the project's own save
  ASSERT_EQ(projectRows(), 2u);

  // Reading has a side effect here: FindAll returns the first row and deletes the others, so the
  // count drops from 2 to 1.
  ProjectDAO* first = nullptr;
  ASSERT_EQ(ProjectDAO::FindAll(first).code, 0);
  std::unique_ptr<ProjectDAO> owner(first);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name, "Hull");
  EXPECT_EQ(projectRows(), 1u);

  project.id = 999;  // a stale id writes over the stored row
  project.Modeler = "Zhao";
  ASSERT_EQ(project.save(1).code, 0);
  EXPECT_EQ(project.id, first->id);
  EXPECT_EQ(projectRows(), 1u);
  ProjectDAO* stored = nullptr;
  ProjectDAO::FindAll(stored);
  // Frees the record that first points to, so first must not be used from here on.
  owner.reset(stored);
  EXPECT_EQ(stored->Modeler, "Zhao");

  ASSERT_EQ(project.delself().code, 0);
  EXPECT_EQ(project.id, -1);
  // A marker on the stack that is never freed. Code 0 does not mean that a row was found, so a
  // caller has to start from a null pointer to tell.
  ProjectDAO caller;
  ProjectDAO* untouched = &caller;
  EXPECT_EQ(ProjectDAO::FindAll(untouched).code, 0);
  EXPECT_EQ(untouched, &caller);  // no row: the pointer is left alone
  EXPECT_EQ(registerRows().size(), 1u);  // the register is not touched
}

TEST_F(ProjectTest, SaveKeepsOneRegisterRowPerFolder) {
  ProjectDAO project = created("Hull");
  const ProjectDAO other = created("Other");
  ProjectOpenedDAO duplicate;
  duplicate.FolderPath = project.FolderPath;
  duplicate.name = "duplicate";
  // The base class save() inserts a plain second row for the same folder, which gives the
  // project's save() something to tidy up.
  ASSERT_EQ(duplicate.DAO::save(0).code, 0);
  ASSERT_EQ(registerRowsOf(project.FolderPath).size(), 2u);
  // The first row is the one made by create(). It has to keep its id and take the new values,
  // while the duplicate goes.
  const int firstRowId = registerRowsOf(project.FolderPath)[0]->id;

  // Creating "Other" made that file the work database, and save() writes there. Without the switch
  // the row of "Hull" would land in the wrong project.
  ASSERT_EQ(MarvaneNew::setCurrentWorkDB(project.projectFilePath(), 1).code, 0);
  project.Fixed = 0;
  ASSERT_EQ(project.save(0).code, 0);
  const Owned<ProjectOpenedDAO> rows = registerRowsOf(project.FolderPath);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->id, firstRowId);
  EXPECT_EQ(rows[0]->name, "Hull");
  EXPECT_EQ(rows[0]->Fixed, 0);
  EXPECT_EQ(registerRowsOf(other.FolderPath).size(), 1u);
}

TEST_F(ProjectTest, TheRegisterCarriesEverySharedField) {
  ProjectDAO project = created("Hull");
  // Pointers to members let one loop fill and another compare all 18 date fields. A date field
  // added to the shared part has to be entered here by hand to be covered.
  int ProjectRegisterFields::* const dates[] = {
      &ProjectRegisterFields::CreateYear, &ProjectRegisterFields::CreateMonth, &ProjectRegisterFields::CreateDay,
      &ProjectRegisterFields::CreateHour, &ProjectRegisterFields::CreateMin,   &ProjectRegisterFields::CreateSec,
      &ProjectRegisterFields::EditYear,   &ProjectRegisterFields::EditMonth,   &ProjectRegisterFields::EditDay,
      &ProjectRegisterFields::EditHour,   &ProjectRegisterFields::EditMin,     &ProjectRegisterFields::EditSec,
      &ProjectRegisterFields::OpenYear,   &ProjectRegisterFields::OpenMonth,   &ProjectRegisterFields::OpenDay,
      &ProjectRegisterFields::OpenHour,   &ProjectRegisterFields::OpenMin,     &ProjectRegisterFields::OpenSec};
  // Each field gets a number of its own, 100 to 117, so two fields swapped on the way through the
  // register would show. They need not form a real date, since they are carried as they are.
  for (std::size_t i = 0; i < std::size(dates); ++i) project.*dates[i] = 100 + static_cast<int>(i);
  project.UpdateTime = "2024-1-2-3-4-5";
  project.Fixed = 0;
  ASSERT_EQ(project.save(0).code, 0);

  const Owned<ProjectDAO> listed = openedProjects();
  ASSERT_EQ(listed.size(), 1u);
  const ProjectDAO& copy = *listed[0];
  // The copy comes from the register and stands for no row of a project database, hence -1.
  EXPECT_EQ(copy.id, -1);
  EXPECT_EQ(copy.name, "Hull");
  EXPECT_EQ(copy.FolderPath, project.FolderPath);
  EXPECT_EQ(copy.ProjectFileName, project.ProjectFileName);
  EXPECT_EQ(copy.OpenTime, project.OpenTime);
  EXPECT_EQ(copy.CreateTime, project.CreateTime);
  EXPECT_EQ(copy.UpdateTime, "2024-1-2-3-4-5");
  for (std::size_t i = 0; i < std::size(dates); ++i) EXPECT_EQ(copy.*dates[i], 100 + static_cast<int>(i)) << i;
  EXPECT_EQ(copy.Fixed, 0);
  EXPECT_EQ(copy.Calculator, "");  // not in the register: a new record's default
  EXPECT_EQ(copy.DP_RVersion, "");
}

TEST_F(ProjectTest, UpdateFixedFlagAndEraseTouchTheRegisterOnly) {
  ProjectDAO project = created("Hull");
  // The flag changes in the register row at once, while the row in the project file keeps the 1 it
  // was created with.
  ASSERT_EQ(project.updateFixedFlag(0).code, 0);
  EXPECT_EQ(registerRows()[0]->Fixed, 0);
  ProjectDAO* stored = nullptr;
  ProjectDAO::FindAll(stored);
  std::unique_ptr<ProjectDAO> owner(stored);
  EXPECT_EQ(stored->Fixed, 1);

  // Takes the project off the list of opened ones; its file and its stored row stay as they are.
  ASSERT_EQ(project.eraseOpenedRecord().code, 0);
  EXPECT_TRUE(registerRows().empty());
  EXPECT_EQ(projectRows(), 1u);
}

TEST_F(ProjectTest, OpenedProjectsTellWhetherFolderAndFileStillExist) {
  const ProjectDAO intact = created("Intact");
  const ProjectDAO noFile = created("NoFile");
  const ProjectDAO noFolder = created("NoFolder");
  // The project created last is still the work database, so it is let go before its folder is
  // deleted. The register must also be readable with no work database at all.
  MarvaneNew::setCurrentWorkDB("", 1);
  fs::remove(noFile.FolderPath + noFile.ProjectFileName);
  fs::remove_all(noFolder.FolderPath);

  // The register holds absolute folders: it answers the same from elsewhere.
  fs::create_directory("elsewhere");
  fs::current_path("elsewhere");
  for (const auto& project : openedProjects()) {
    // 1 means folder and file are there, 0 that only the folder is, and -1 that the folder itself
    // is gone.
    const int expected = project->name == "Intact" ? 1 : project->name == "NoFile" ? 0 : -1;
    EXPECT_EQ(project->fileState, expected) << project->name;
  }
  ProjectDAO reopened;
  reopened.FolderPath = intact.FolderPath;
  reopened.ProjectFileName = intact.ProjectFileName;
  EXPECT_EQ(reopened.open().code, 0);
  EXPECT_EQ(reopened.name, "Intact");
  EXPECT_EQ(registerRowsOf(intact.FolderPath).size(), 1u);
}

TEST_F(ProjectTest, VersionInfoUsesDashesForEmptyTexts) {
  ProjectDAO project;
  // Starting with other texts shows that both are overwritten even when the project has no
  // version.
  std::string modelVersion = "x", releaseVersion = "y";
  EXPECT_EQ(project.getVersionInfo(modelVersion, releaseVersion).code, 0);
  EXPECT_EQ(modelVersion, "--");
  EXPECT_EQ(releaseVersion, "--");
  project.DB_MVersion = "3";
  project.getVersionInfo(modelVersion, releaseVersion);
  EXPECT_EQ(modelVersion, "3");
  EXPECT_EQ(releaseVersion, "--");
}

using RegisterTest = TestWorld;

// The caller owns the record returned. The qualified call runs the base class save() and no
// override, so several rows may share a folder, as the delete test below needs.
ProjectOpenedDAO* storedRow(const std::string& folder) {
  auto* row = new ProjectOpenedDAO();
  row->FolderPath = folder;
  EXPECT_EQ(row->DAO::save(0).code, 0);
  return row;
}

TEST_F(RegisterTest, FolderPathsMatchWithLikeWildcardsAndQuotedValues) {
  Owned<ProjectOpenedDAO> rows;
  for (const char* folder : {"D:/Ships/A1/", "/data/it's/", "/data/bxc/", "/data/other/"}) {
    rows.emplace_back(storedRow(folder));
  }
  // The apostrophe has to be quoted in the statement, or it would end the text early. The wildcard
  // case finds a folder that differs from the given one in one character.
  const struct {
    std::string given;
    std::vector<std::string> found;
  } cases[] = {{"D:/Ships/A1/", {"D:/Ships/A1/"}},
               {"/data/it's/", {"/data/it's/"}},
               {"/data/b_c/", {"/data/bxc/"}},  // "_" is a wildcard of the comparison
               {"/data/none/", {}}};
  for (const auto& c : cases) {
    std::vector<std::string> found;
    // The temporary vector lives until the loop ends, so the rows stay valid while their folders
    // are copied.
    for (const auto& row : registerRowsOf(c.given)) found.push_back(row->FolderPath);
    EXPECT_EQ(found, c.found) << c.given;
  }
}

TEST_F(RegisterTest, DelselfByIdOrByFolder) {
  std::unique_ptr<ProjectOpenedDAO> byId(storedRow("/data/a/"));
  std::unique_ptr<ProjectOpenedDAO> sameFolder(storedRow("/data/a/"));
  std::unique_ptr<ProjectOpenedDAO> kept(storedRow("/data/b/"));

  // With neither an id nor a folder nothing is selected: the call succeeds, and all three rows
  // must still be there.
  ProjectOpenedDAO blank;
  EXPECT_EQ(blank.delself(0).code, 0);
  EXPECT_EQ(registerRows().size(), 3u);

  // The id takes precedence: only this row goes, 3 to 2, although another one has the same folder.
  ASSERT_EQ(byId->delself(0).code, 0);
  EXPECT_EQ(byId->id, -1);
  EXPECT_EQ(registerRows().size(), 2u);

  ProjectOpenedDAO byFolder;
  // This record has no id, so its folder decides, and the blanks around it are trimmed before the
  // comparison. It matches the remaining row of that folder, 2 to 1.
  byFolder.FolderPath = "  /data/a/ ";
  const ResultMsg result = byFolder.delself(0);
  EXPECT_EQ(result.code, 0);
  EXPECT_EQ(result.message, "");
  ASSERT_EQ(registerRows().size(), 1u);
  EXPECT_EQ(registerRows()[0]->FolderPath, "/data/b/");
}

// The facade was never started: nothing is there to create, open or register.
TEST(ProjectWithoutFacade, RefusesWithCodeOneAndCreatesNothing) {
  ScratchFolder scratch;
  LogCapture log;
  ProjectDAO project;
  project.name = "Hull";
  project.ProjectFileName = "Hull.QRTP";
  project.FolderPath = scratch.path() + "Hull";
  const ResultMsg created = project.create();
  EXPECT_EQ(created.code, 1);
  // Name, file name and folder are all given, so the missing facade is the only ground for
  // refusal, and it is found before the folder is made.
  EXPECT_EQ(created.message.rfind("项目无法建立！ 平台未启动", 0), 0u) << created.message;
  EXPECT_FALSE(fs::exists(scratch.path() + "Hull"));
  const ResultMsg opened = project.open();
  EXPECT_EQ(opened.code, 1);
  EXPECT_EQ(opened.message.rfind("项目无法打开！ 平台未启动", 0), 0u) << opened.message;

  std::list<ProjectDAO*> listed;
  EXPECT_EQ(ProjectDAO::FindAllProjectOpened(listed).code, 1);
  EXPECT_TRUE(listed.empty());
  // These calls also need the databases behind the facade. Each must answer with code 1 and not
  // reach for a data manager that is not there.
  EXPECT_EQ(project.save(0).code, 1);
  EXPECT_EQ(project.updateFixedFlag(0).code, 1);
  EXPECT_EQ(project.eraseOpenedRecord().code, 1);
  EXPECT_TRUE(fs::is_empty(scratch.path()));
}

}  // namespace
}  // namespace MarvaneSpace
