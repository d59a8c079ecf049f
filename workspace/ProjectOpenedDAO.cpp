#include "workspace/ProjectOpenedDAO.h"

#include "MVNService/InstanceDataManager.h"
#include "MVNService/MVNSession.h"
#include "MVNService/StringHelper.h"
#include "core/TableDefinition.h"
#include "workspace/ProjectDAO.h"

namespace MarvaneSpace {

template <>
const TableSpec<ProjectOpenedDAO> TableOf<ProjectOpenedDAO>::spec{
    "ProjectOpenedDAO",
    "T_ProjectOpened_1",
    {{"CName_1", NameColumn{}},
     {"CFolderPath_1", &ProjectOpenedDAO::FolderPath},
     {"CProjectFileName_1", &ProjectOpenedDAO::ProjectFileName},
     {"COpenTime_1", &ProjectOpenedDAO::OpenTime},
     {"CCreateTime_1", &ProjectOpenedDAO::CreateTime},
     {"CUpdateTime_1", &ProjectOpenedDAO::UpdateTime},
     {"CCreateYear_1", &ProjectOpenedDAO::CreateYear},
     {"CCreateMonth_1", &ProjectOpenedDAO::CreateMonth},
     {"CCreateDay_1", &ProjectOpenedDAO::CreateDay},
     {"CCreateHour_1", &ProjectOpenedDAO::CreateHour},
     {"CCreateMin_1", &ProjectOpenedDAO::CreateMin},
     {"CCreateSec_1", &ProjectOpenedDAO::CreateSec},
     {"CEditYear_1", &ProjectOpenedDAO::EditYear},
     {"CEditMonth_1", &ProjectOpenedDAO::EditMonth},
     {"CEditDay_1", &ProjectOpenedDAO::EditDay},
     {"CEditHour_1", &ProjectOpenedDAO::EditHour},
     {"CEditMin_1", &ProjectOpenedDAO::EditMin},
     {"CEditSec_1", &ProjectOpenedDAO::EditSec},
     {"COpenYear_1", &ProjectOpenedDAO::OpenYear},
     {"COpenMonth_1", &ProjectOpenedDAO::OpenMonth},
     {"COpenDay_1", &ProjectOpenedDAO::OpenDay},
     {"COpenHour_1", &ProjectOpenedDAO::OpenHour},
     {"COpenMin_1", &ProjectOpenedDAO::OpenMin},
     {"COpenSec_1", &ProjectOpenedDAO::OpenSec},
     {"CFixed_2", &ProjectOpenedDAO::Fixed}},
    "new DAO"};

template class TableRecord<ProjectOpenedDAO, totalDAO>;

namespace {

// The register rows of a folder: ":" matches any text (a drive written
// otherwise), the value goes quoted with its quotes doubled. Letter case is
// compared exactly: "Ship/" and "ship/" are two folders.
ResultMsg findByFolder(std::string folderPath, std::list<ProjectOpenedDAO*>& records) {
  InstanceDataManager* manager = ProjectOpenedDAO().getIDM();
  MVNSession* session = manager ? manager->getPSession() : nullptr;
  if (session) {
    const ResultMsg exact = session->setCaseSensitiveLike(true);
    if (exact.code != 0) return exact;
  }
  StringHelper::string_replace(folderPath, ":", "%");
  std::list<DAO*> found;
  ResultMsg result =
      DAOFinder().findByOneAttr("ProjectOpenedDAO", "_folderPath", " like ", quotedLiteral(folderPath), found, nullptr);
  appendFound(found, records);
  return result;
}

void release(std::list<ProjectOpenedDAO*>& records) {
  for (ProjectOpenedDAO* record : records) delete record;
  records.clear();
}

}  // namespace

ProjectOpenedDAO::ProjectOpenedDAO() = default;
ProjectOpenedDAO::~ProjectOpenedDAO() = default;

int ProjectOpenedDAO::FindAll(std::list<ProjectOpenedDAO*>& records) {
  TableRecord::FindAll(records);
  return 0;
}

int ProjectOpenedDAO::FindByPath(std::string folderPath, std::list<ProjectOpenedDAO*>& records) {
  findByFolder(std::move(folderPath), records);
  return 0;
}

ResultMsg ProjectOpenedDAO::save(int) {
  return saveAfterLook(*this, [this] {
    std::list<ProjectOpenedDAO*> sameFolder;
    // A register that cannot be read would get a second row for the folder.
    const ResultMsg looked = findByFolder(FolderPath, sameFolder);
    if (looked.code != 0) {
      release(sameFolder);
      return looked;
    }
    for (auto it = sameFolder.begin(); it != sameFolder.end(); ++it) {
      if (it == sameFolder.begin()) id = (*it)->id;
      else (*it)->delself(0);
    }
    release(sameFolder);
    return DAO::save(0);
  });
}

ResultMsg ProjectOpenedDAO::delself(int commitFlag) {
  if (id > 0) return DAO::delself(commitFlag);
  StringHelper::TrimSpace(FolderPath);
  if (FolderPath.empty()) return {};
  std::list<ProjectOpenedDAO*> sameFolder;
  // A register that cannot be read is a failure, not a folder without rows.
  ResultMsg result = findByFolder(FolderPath, sameFolder);
  if (result.code != 0) return result;
  for (ProjectOpenedDAO* record : sameFolder) result.code += record->delself(commitFlag).code;
  release(sameFolder);
  return {result.code, ""};
}

void ProjectOpenedDAO::copyFromProject(const ProjectDAO* project) {
  if (!project) return;
  name = project->name;
  static_cast<ProjectRegisterFields&>(*this) = *project;
  Fixed = project->Fixed;
}

void ProjectOpenedDAO::copyToProject(ProjectDAO*& project) const {
  if (!project) project = new ProjectDAO();
  project->name = name;
  static_cast<ProjectRegisterFields&>(*project) = *this;
  project->Fixed = Fixed;
}

}  // namespace MarvaneSpace
