#include "workspace/TaskDAO.h"

#include "MVNService/FileHelper.h"
#include "MVNService/FolderHelper.h"
#include "MVNService/StringHelper.h"
#include "core/TableDefinition.h"
#include "workspace/WorkFiles.h"

namespace MarvaneSpace {

template <>
const TableSpec<TaskDAO> TableOf<TaskDAO>::spec{"TaskDAO", "T_TaskInfo_1", {{"CName_1", NameColumn{}}}, "new DAO"};

template class TableRecord<TaskDAO, subDBDAO>;

TaskDAO::TaskDAO() = default;
TaskDAO::~TaskDAO() = default;

ResultMsg TaskDAO::create() {
  const std::string refusal = "任务无法建立！ ";
  StringHelper::TrimSpace(name);
  if (name.empty()) return {1, refusal + "任务名不能为空。"};
  StringHelper::TrimSpace(FolderPath);
  if (FolderPath.empty()) return {1, refusal + "任务文件夹路径不能为空。"};
  StringHelper::TrimSpace(TaskFileName);
  if (TaskFileName.empty()) return {1, refusal + "任务文件名不能为空。"};
  FolderHelper::folderPathStrNormalize(FolderPath);
  if (ResultMsg refused = checkWorkFilePath(FolderPath, TaskFileName, refusal); refused.code != 0) return refused;
  const std::string path = FolderPath + TaskFileName;
  if (FileHelper::isFileExists(path)) return {1, refusal + "项目文件已存在。" + path};
  std::unique_ptr<MVNSession> createdFile;
  const ResultMsg created = createWorkFile("TD", FolderPath, TaskFileName, name, "task文件夹创建失败!" + FolderPath,
                                           "建立任务数据库文件失败。MarvaneNew::createNewMVN() ERROR: ", createdFile);
  if (created.code != 0) return created;
  const ResultMsg switched = switchWorkDB(path, std::move(createdFile));
  if (switched.code != 0) return switched;
  const ResultMsg saved = save(0);
  if (saved.code != 0) return {1, "保存项目基本信息失败！ERROR: " + saved.message};
  return saved;
}

ResultMsg TaskDAO::open() {
  const std::string refusal = "任务无法打开！ ";
  StringHelper::TrimSpace(name);
  StringHelper::TrimSpace(FolderPath);
  StringHelper::TrimSpace(TaskFileName);
  if (name.empty()) return {1, refusal + "任务名不能为空。"};
  if (FolderPath.empty()) return {1, refusal + "任务文件夹路径不能为空。"};
  if (TaskFileName.empty()) return {1, refusal + "任务文件名不能为空。"};
  FolderHelper::folderPathStrNormalize(FolderPath);
  if (ResultMsg refused = checkWorkFilePath(FolderPath, TaskFileName, refusal); refused.code != 0) return refused;
  const std::string path = FolderPath + TaskFileName;
  if (!FileHelper::isFileExists(path)) return {1, refusal + "任务文件不存在。" + path};
  const ResultMsg switched = switchWorkDB(path);
  if (switched.code != 0) return switched;
  std::list<DAO*> found;
  DAOFinder().findAll("TaskDAO", found, nullptr);
  for (const std::unique_ptr<TaskDAO>& stored : owned<TaskDAO>(found)) id = stored->id;
  const ResultMsg saved = save(0);
  if (saved.code != 0) return {1, "保存项目打开信息失败！ERROR: " + saved.message};
  return saved;
}

}  // namespace MarvaneSpace
