#include "workspace/ProjectDAO.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <system_error>
#include <tuple>
#include <utility>

#include "MVNService/DiskHelper.h"
#include "MVNService/FileHelper.h"
#include "MVNService/FolderHelper.h"
#include "MVNService/InstanceDataManager.h"
#include "MVNService/LogManager.h"
#include "MVNService/MVNSession.h"
#include "MVNService/MetaDataManager.h"
#include "MVNService/StringHelper.h"
#include "core/MarvaneNew.h"
#include "core/TableDefinition.h"
#include "workspace/ProjectOpenedDAO.h"
#include "workspace/TaskDAO.h"
#include "workspace/WorkFiles.h"

namespace MarvaneSpace {

template <>
const TableSpec<ProjectDAO> TableOf<ProjectDAO>::spec{
    "ProjectDAO",
    "T_Project_1",
    {{"CName_1", NameColumn{}},
     {"CFolderPath_1", &ProjectDAO::FolderPath},
     {"CProjectFileName_1", &ProjectDAO::ProjectFileName},
     {"CCreateYear_1", &ProjectDAO::CreateYear},
     {"CCreateMonth_1", &ProjectDAO::CreateMonth},
     {"CCreateDay_1", &ProjectDAO::CreateDay},
     {"CCreateHour_1", &ProjectDAO::CreateHour},
     {"CCreateMin_1", &ProjectDAO::CreateMin},
     {"CCreateSec_1", &ProjectDAO::CreateSec},
     {"CEditYear_1", &ProjectDAO::EditYear},
     {"CEditMonth_1", &ProjectDAO::EditMonth},
     {"CEditDay_1", &ProjectDAO::EditDay},
     {"CEditHour_1", &ProjectDAO::EditHour},
     {"CEditMin_1", &ProjectDAO::EditMin},
     {"CEditSec_1", &ProjectDAO::EditSec},
     {"COpenYear_1", &ProjectDAO::OpenYear},
     {"COpenMonth_1", &ProjectDAO::OpenMonth},
     {"COpenDay_1", &ProjectDAO::OpenDay},
     {"COpenHour_1", &ProjectDAO::OpenHour},
     {"COpenMin_1", &ProjectDAO::OpenMin},
     {"COpenSec_1", &ProjectDAO::OpenSec},
     {"CShipType_T_4", &ProjectDAO::ShipType_T},
     {"CApplicableRules_T_1", &ProjectDAO::ApplicableRules_T},
     {"CRuleVersion_T_1", &ProjectDAO::RuleVersion_T},
     {"CSectionTipical_8", &ProjectDAO::SectionTipical},
     {"CFixed_2", &ProjectDAO::Fixed},
     {"CCalculationCompany_49", &ProjectDAO::CalculationCompany},
     {"CCalculator_49", &ProjectDAO::Calculator},
     {"CModeler_49", &ProjectDAO::Modeler},
     {"CPlanApprovalNo_49", &ProjectDAO::PlanApprovalNo},
     {"CDB_MVersion_58", &ProjectDAO::DB_MVersion},
     {"CDP_RVersion_58", &ProjectDAO::DP_RVersion},
     {"CUpgrade_59", &ProjectDAO::Upgrade}},
    "new DAO"};

template class TableRecord<ProjectDAO, subDBDAO>;

namespace {

constexpr const char* kProjectExtension = ".QRTP";
constexpr const char* kBackupExtension = ".qrtpBackup";
constexpr std::size_t kBackupsKept = 5;
constexpr double kSpaceNeededKiB = 2097152.0;  // 2 GiB

using DateParts = std::tuple<int, int, int, int, int, int>;

// The six numbers of a time text of format 2, year first.
DateParts dateParts(const std::string& timeText) {
  int parts[6] = {};
  const std::vector<std::string> pieces = StringHelper::splitString(timeText, "-");
  for (std::size_t i = 0; i < pieces.size() && i < 6; ++i) parts[i] = StringHelper::string2int(pieces[i]);
  return {parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]};
}

void logError(const std::string& location, const std::string& message) {
  MarvaneNew::LOGGER()->appendError(location, message);
}

// Creating and opening need the platform service, the configuration
// database (models and versions) and the register in the project-manage database.
ResultMsg requireStartedFacade(const std::string& refusal) {
  if (MarvaneNew::getCurrService() && MarvaneNew::getCurrMVNConfigMDM() && ProjectOpenedDAO().getIDM()) return {};
  return {1, refusal + "平台未启动：配置数据库或项目管理数据库未打开。"};
}

ResultMsg saveRegisterRow(const ProjectDAO& project, const std::string& location) {
  ProjectOpenedDAO opened;
  opened.copyFromProject(&project);
  const ResultMsg saved = opened.save(0);
  if (saved.code == 0) return saved;
  const ResultMsg failed{1, "保存项目文件基本信息，同步更新项目打开信息时，失败！ERROR: " + saved.message};
  logError(location, failed.message);
  return failed;
}

// The project rows of the work database in the order read; every row after
// the first is deleted with `commitFlag`.
ResultMsg readProjectRows(std::vector<std::unique_ptr<ProjectDAO>>& stored, int commitFlag) {
  std::list<DAO*> found;
  const ResultMsg result = DAOFinder().findAll("ProjectDAO", found, nullptr);
  stored = owned<ProjectDAO>(found);
  for (std::size_t i = 1; i < stored.size(); ++i) stored[i]->delself(commitFlag);
  return result;
}

// Stores `project` as the one project row, committed at once, then its
// register row. The stored rows are read, shown to `takeOver` (null when
// there is none), the surplus ones deleted and the row written in one
// transaction under the work file's write lock, so that no other process
// writes between the read and the write. The row written carries the id of
// the first stored row.
ResultMsg storeOverStoredRows(ProjectDAO& project, const std::function<void(const ProjectDAO* last)>& takeOver) {
  FolderHelper::folderPathStrNormalize(project.FolderPath);
  const ResultMsg saved = saveAfterLook(project, [&project, &takeOver] {
    std::vector<std::unique_ptr<ProjectDAO>> stored;
    readProjectRows(stored, 1);  // the deletes go with the write's commit
    takeOver(stored.empty() ? nullptr : stored.back().get());
    if (!stored.empty()) project.id = stored.front()->id;
    return project.DAO::save(0);
  });
  if (saved.code != 0) {
    const ResultMsg failed{1, "保存项目文件基本信息失败！ERROR: " + saved.message};
    logError("ProjectDAO::save()", failed.message);
    return failed;
  }
  return saveRegisterRow(project, "ProjectDAO::save()");
}

// The work database's session, null while none is open.
MVNSession* workSession() {
  InstanceDataManager* work = MarvaneNew::getCurrentWorkDBIDM();
  return work ? work->getPSession() : nullptr;
}

// Whether `path` is a database file this process holds open: the
// configuration, project-manage or work database, under any name.
bool isOpenDatabase(const std::string& path) {
  dataManager* const managers[] = {MarvaneNew::getCurrMVNConfigMDM(), ProjectOpenedDAO().getIDM(),
                                   MarvaneNew::getCurrentWorkDBIDM()};
  for (dataManager* manager : managers) {
    MVNSession* session = manager ? manager->getPSession() : nullptr;
    std::error_code ec;
    if (session && std::filesystem::equivalent(session->filePath, path, ec)) return true;
  }
  return false;
}

std::string withPlatformMessage(const std::string& text, const std::string& platformMessage) {
  return platformMessage.empty() ? text : text + " ERROR: " + platformMessage;
}

// A backup of the project `baseName` among the files `names` of its folder:
// a whole database file whose name ends in ".qrtpBackup" and starts with the
// base name. Where the folder holds another project whose base name starts
// with this one's, names starting with that base name and "_" are its own.
bool isBackupOf(const std::string& fileName, const std::string& baseName, const std::vector<std::string>& names,
                const std::string& folder) {
  if (!StringHelper::stringStartWith(fileName, baseName) || !StringHelper::stringEndWith(fileName, kBackupExtension)) {
    return false;
  }
  const std::size_t extension = std::string(kProjectExtension).size();
  for (const std::string& other : names) {
    if (other.size() <= baseName.size() + extension ||
        !StringHelper::stringEndWith(StringHelper::strToUpper(other), kProjectExtension)) {
      continue;
    }
    const std::string otherBase = other.substr(0, other.size() - extension);
    if (StringHelper::stringStartWith(otherBase, baseName) && StringHelper::stringStartWith(fileName, otherBase + "_")) {
      return false;
    }
  }
  return FileHelper::isCompleteDatabaseFile(folder + fileName);
}

}  // namespace

ProjectDAO::ProjectDAO() = default;
ProjectDAO::~ProjectDAO() = default;

ResultMsg ProjectDAO::FindAll(ProjectDAO*& project) {
  std::vector<std::unique_ptr<ProjectDAO>> stored;
  const ResultMsg result = readProjectRows(stored, 0);
  if (!stored.empty()) project = stored.front().release();
  return result;
}

ResultMsg ProjectDAO::FindAllProjectOpened(std::list<ProjectDAO*>& projects) {
  if (!ProjectOpenedDAO().getIDM()) return {1, "已打开项目列表无法读取！ 项目管理数据库未打开。"};
  std::list<ProjectOpenedDAO*> rows;
  ProjectOpenedDAO::FindAll(rows);
  for (ProjectOpenedDAO* row : rows) {
    ProjectDAO* project = nullptr;
    row->copyToProject(project);
    delete row;
    projects.push_back(project);
    project->fileState = 1;
    if (!FolderHelper::FolderExists(project->FolderPath)) {
      project->fileState = -1;
      continue;
    }
    FolderHelper::folderPathStrNormalize(project->FolderPath);
    if (!FileHelper::isFileExists(project->FolderPath + project->ProjectFileName)) project->fileState = 0;
  }
  return {};
}

ResultMsg ProjectDAO::create() {
  const std::string refusal = "项目无法建立！ ";
  if (ResultMsg refused = requireStartedFacade(refusal); refused.code != 0) return refused;
  id = -1;
  StringHelper::TrimSpace(name);
  StringHelper::TrimSpace(ProjectFileName);
  StringHelper::TrimSpace(FolderPath);
  if (name.empty()) return {1, refusal + "项目名不能为空。"};
  if (ProjectFileName.empty()) return {1, refusal + "项目文件名不能为空。"};
  const std::string folder = projectFolderPath();
  if (FolderPath.empty()) return {1, refusal + "项目文件夹路径不能为空。"};
  if (ResultMsg refused = checkWorkFilePath(folder, ProjectFileName, refusal); refused.code != 0) return refused;

  const ResultMsg disk = DiskHelper::isDiskEnough(FolderPath, kSpaceNeededKiB);
  if (disk.code != 0) return {disk.code, "ProjectDAO::create()失败：磁盘空间不足2G. " + disk.message};
  const std::string path = folder + ProjectFileName;
  if (FileHelper::isFileExists(path)) return {1, refusal + "项目文件已存在。" + path};
  std::unique_ptr<MVNSession> createdFile;
  const ResultMsg created = createWorkFile("M_ProjectData", folder, ProjectFileName, name, "project文件夹创建失败!",
                                           "MarvaneNew::createNewMVN() ERROR: ", createdFile);
  if (created.code != 0) return created;

  CreateTime = StringHelper::currTimeStr(2);
  OpenTime = CreateTime;
  std::tie(CreateYear, CreateMonth, CreateDay, CreateHour, CreateMin, CreateSec) = dateParts(CreateTime);
  std::tie(EditYear, EditMonth, EditDay, EditHour, EditMin, EditSec) = dateParts(CreateTime);
  std::tie(OpenYear, OpenMonth, OpenDay, OpenHour, OpenMin, OpenSec) = dateParts(CreateTime);
  DP_RVersion = MarvaneNew::getReleaseVersion();
  int maxNo = 0;
  MarvaneNew::getCurrMVNConfigMDM()->getCurrMaxVersionNoFromDB(maxNo, "PD");
  DB_MVersion = StringHelper::int2String(maxNo);

  const ResultMsg switched = switchWorkDB(path, std::move(createdFile));
  if (switched.code != 0) return switched;
  const ResultMsg saved = save(0);
  if (saved.code != 0) return {1, "保存项目基本信息失败！ERROR: " + saved.message};
  ProjectOpenedDAO opened;
  opened.copyFromProject(this);
  return opened.save(0);
}

ResultMsg ProjectDAO::open() {
  const std::string refusal = "项目无法打开！ ";
  if (ResultMsg refused = requireStartedFacade(refusal); refused.code != 0) return refused;
  StringHelper::TrimSpace(name);
  StringHelper::TrimSpace(ProjectFileName);
  StringHelper::TrimSpace(FolderPath);
  if (ProjectFileName.empty()) return {1, refusal + "项目文件名不能为空。"};
  const std::string folder = projectFolderPath();
  if (folder.empty()) return {1, refusal + "项目文件夹路径不能为空。"};
  if (ResultMsg refused = checkWorkFilePath(folder, ProjectFileName, refusal); refused.code != 0) return refused;
  const std::string path = folder + ProjectFileName;
  if (!FileHelper::isFileExists(path)) {
    ProjectOpenedDAO stale;
    stale.FolderPath = folder;
    stale.delself(0);
    return {1, refusal + "项目文件不存在。" + path};
  }
  const ResultMsg switched = switchWorkDB(path);
  if (switched.code != 0) return switched;

  // The stored row is taken over and written back with the open date under
  // one write lock, so that a save of another process in between is kept.
  // A refused lock counts as a stored row not written.
  bool rowStored = true;
  const ResultMsg saved = storeOverStoredRows(*this, [this, &rowStored](const ProjectDAO* last) {
    rowStored = last != nullptr;
    if (last) {
      const std::string fileName = ProjectFileName, folderPath = FolderPath;
      *this = *last;
      ProjectFileName = fileName;
      FolderPath = folderPath;
    }
    OpenTime = StringHelper::currTimeStr(2);
    std::tie(OpenYear, OpenMonth, OpenDay, OpenHour, OpenMin, OpenSec) = dateParts(OpenTime);
  });
  if (saved.code != 0 && rowStored) return {1, "保存项目文件名及路径信息至项目文件失败！ERROR: " + saved.message};
  MarvaneNew::LOGGER()->appendMsg("ProjectDAO::Open()打开了project文件：" + path);
  return saved;
}

ResultMsg ProjectDAO::save(int) {
  return storeOverStoredRows(*this, [](const ProjectDAO*) {});
}

ResultMsg ProjectDAO::delself() {
  const ResultMsg deleted = DAO::delself(0);
  if (deleted.code != 0) return {deleted.code, " 删除工程记录totalDAO::delself()失败。"};
  return deleted;
}

ResultMsg ProjectDAO::eraseOpenedRecord() {
  ProjectOpenedDAO opened;
  opened.copyFromProject(this);
  return opened.delself(0);
}

ResultMsg ProjectDAO::updateFixedFlag(int fixed) {
  Fixed = fixed;
  return saveRegisterRow(*this, "ProjectDAO::ProjectDAO::updateFixedFlag():: pOpened.save()");
}

std::string ProjectDAO::projectFolderPath() {
  StringHelper::TrimSpace(FolderPath);
  if (FolderPath.empty()) FolderPath = MarvaneNew::getDefaultProjectTopFolder() + name;
  FolderHelper::folderPathStrNormalize(FolderPath);
  return FolderPath;
}

std::string ProjectDAO::projectFilePath() { return projectFolderPath() + ProjectFileName; }

ResultMsg ProjectDAO::getVersionInfo(std::string& modelVersion, std::string& releaseVersion) {
  releaseVersion = DP_RVersion.empty() ? "--" : DP_RVersion;
  modelVersion = DB_MVersion.empty() ? "--" : DB_MVersion;
  return {};
}

ResultMsg ProjectDAO::backupProjectFile() {
  const std::string location = "ProjectDAO::backupProjectFile()";
  const std::string extension = kProjectExtension;
  // Any other name would make the backup the project file itself.
  if (ProjectFileName.size() < extension.size() ||
      !StringHelper::stringEndWith(StringHelper::strToUpper(ProjectFileName), extension)) {
    const ResultMsg refused{1, "备份项目文件失败：项目文件名须以.QRTP结尾（不区分大小写）：" + ProjectFileName};
    logError(location, refused.message);
    return refused;
  }
  const std::string source = projectFilePath();
  const std::string folder = FolderPath;
  if (ResultMsg refused = checkWorkFilePath(folder, ProjectFileName, "备份项目文件失败："); refused.code != 0) {
    logError(location, refused.message);
    return refused;
  }
  const std::string baseName = ProjectFileName.substr(0, ProjectFileName.size() - extension.size());
  const std::string backupName = baseName + "_" + StringHelper::currTimeStr(4) + kBackupExtension;
  const std::string target = folder + backupName;
  ResultMsg result = FileHelper::copyDatabaseFile(source, target);
  if (result.code != 0) {
    result.message = withPlatformMessage("copyFile失败。from: " + source + "   To: " + target, result.message);
    logError(location, result.message);
  }

  // The oldest go by when they were written, not by name: local time, and
  // with it the names, may have moved back. The copy is a fresh file, so its
  // time is that of the copy; the backup just written stays in any case.
  const std::vector<std::string> names = FolderHelper::FilesInFolder(folder);
  std::vector<std::pair<std::filesystem::file_time_type, std::string>> backups;
  for (const std::string& fileName : names) {
    if ((result.code == 0 && fileName == backupName) || !isBackupOf(fileName, baseName, names, folder)) continue;
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(folder + fileName, ec);
    if (!ec) backups.emplace_back(written, fileName);
  }
  const std::size_t keptOthers = result.code == 0 ? kBackupsKept - 1 : kBackupsKept;
  if (backups.size() <= keptOthers) return result;
  std::sort(backups.begin(), backups.end());
  for (std::size_t i = 0; i + keptOthers < backups.size(); ++i) {
    const std::string path = folder + backups[i].second;
    std::cout << path << std::endl;
    if (FileHelper::delFile(path) != 0) {
      result.message += "delFile失败:" + path;
      logError(location, result.message);
    } else {
      MarvaneNew::LOGGER()->appendMsg("ProjectDAO::backupProjectFile() 已清理文件： " + path);
    }
  }
  return result;
}

ResultMsg ProjectDAO::copyProjectFolder(std::string targetFolder, std::string targetFileName) {
  const std::string location = "ProjectDAO::copyProjectFolder()";
  FolderHelper::folderPathStrNormalize(targetFolder);
  FolderHelper::folderPathStrNormalize(FolderPath);
  if (targetFolder == FolderPath) {
    const ResultMsg refused{1, "copyDir()源路径与目标路径不可以相同:" + FolderPath + " [TO] " + targetFolder};
    logError(location, refused.message);
    return refused;
  }
  const std::string source = FolderPath + ProjectFileName;
  const std::string target = targetFolder + targetFileName;
  ResultMsg refused = checkWorkFilePath(FolderPath, ProjectFileName, "复制项目文件失败：");
  if (refused.code == 0) refused = checkWorkFilePath(targetFolder, targetFileName, "复制项目文件失败：目标");
  // Replacing a database under its open connection would lose it.
  if (refused.code == 0 && isOpenDatabase(target)) {
    refused = {1, "复制项目文件失败：目标文件是本进程打开的数据库，不能覆盖：" + target};
  }
  if (refused.code != 0) {
    logError(location, refused.message);
    return refused;
  }
  ResultMsg result = FileHelper::copyDatabaseFile(source, target);
  if (result.code != 0) {
    result.message = withPlatformMessage("copyFile文件()失败:" + source + " [TO] " + target, result.message);
    logError("ProjectDAO::copyFile()", result.message);
  } else {
    MarvaneNew::LOGGER()->appendMsg("ProjectDAO::copyFile() 已复制项目文件： " + source + " [TO] " + target);
  }
  return result;
}

ResultMsg ProjectDAO::getTaskList(std::list<TaskDAO*>& tasks) {
  std::vector<std::string> folders;
  FolderHelper::SubFolderPathsR(FolderPath, folders);
  const MVNSession* session = workSession();
  const std::string previous = session ? session->filePath : std::string();
  bool switched = false;
  for (std::string folder : folders) {
    FolderHelper::folderPathStrNormalize(folder);
    for (const std::string& fileName : FolderHelper::FilesInFolder(folder)) {
      if (!StringHelper::stringEndWith(fileName, ".qrtt")) continue;
      const bool first = !switched;
      switched = true;
      const ResultMsg opened = MarvaneNew::setCurrentWorkDB(folder + fileName, 1);
      // A work database whose changes could not be committed stays open, and
      // no task can be read in its place.
      if (opened.code != 0 && first && session && workSession() == session) return opened;
      // A file that does not open leaves no task file open to read.
      if (opened.code != 0) continue;
      auto task = std::make_unique<TaskDAO>();
      task->FolderPath = folder;
      task->TaskFileName = fileName;
      std::list<DAO*> found;
      DAOFinder().findAll("TaskDAO", found, nullptr);
      const std::vector<std::unique_ptr<TaskDAO>> stored = owned<TaskDAO>(found);
      for (const std::unique_ptr<TaskDAO>& row : stored) task->name = row->name;
      if (!stored.empty()) tasks.push_back(task.release());
    }
  }
  if (!switched) return {};
  const ResultMsg restored = MarvaneNew::setCurrentWorkDB(previous, 1);
  if (restored.code == 0) return {};
  // Better no work database than a task file taken for the previous one.
  MarvaneNew::setCurrentWorkDB("", 1);
  return {1, "任务列表已读取，但原工作数据库未能重新打开：" + previous + " ERROR: " + restored.message};
}

}  // namespace MarvaneSpace
