#pragma once

#include <list>
#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"
#include "workspace/ProjectRegisterFields.h"

namespace MarvaneSpace {

class TaskDAO;

// The one project row of a project file (".QRTP") and the handle through
// which the host creates, opens, saves, backs up and copies a project.
// create and open make the project file the process's work database; every
// successful save also writes the project's row in the register of opened
// projects, matched by folder. Operations need a started facade.
class ZEQ_COMMON_API ProjectDAO : public TableRecord<ProjectDAO, subDBDAO>, public ProjectRegisterFields {
 public:
  ProjectDAO();
  ~ProjectDAO() override;

  // The first project row of the work database into `project` (left
  // unchanged when there is none, and not deleted when it held a record);
  // every further row is deleted at once.
  static ResultMsg FindAll(ProjectDAO*& project);
  // A project file has one row: it is reached through FindAll.
  static ResultMsg FindByID(int id, ProjectDAO*& project) = delete;
  // Appends one new project per register row, with fileState 1 (file
  // there), 0 (folder there, file missing) or -1 (folder missing).
  static ResultMsg FindAllProjectOpened(std::list<ProjectDAO*>& projects);

  // Creates the folder and the project file (never over an existing file),
  // makes it the work database and stores the project and register rows.
  // A file name that is a path ("/", "." or "..", a NUL byte), a folder
  // with a NUL byte, and a path past the limits of the file system or of
  // storage are refused with code 1 before anything is made; so in open.
  ResultMsg create();
  // Makes the existing project file the work database, takes over its
  // stored row, stamps the open date and saves. A missing file removes the
  // folder's register rows.
  ResultMsg open();
  // Stores the one project row (always committed at once, whatever the
  // flag; its look and write hold the work file's write lock together, so
  // that processes saving at once leave one row) and then the register row.
  ResultMsg save(int ignoredCommitFlag) override;
  using subDBDAO::delself;
  // Deletes this project row from the work database; the register is not touched.
  ResultMsg delself();
  // Deletes the register rows of this project's folder.
  ResultMsg eraseOpenedRecord();
  // Sets Fixed and stores it in the register row only.
  ResultMsg updateFixedFlag(int fixed);
  // FolderPath trimmed, defaulted (default top folder + name) and normalised
  // in the record; a copy of it.
  std::string projectFolderPath();
  // projectFolderPath() + ProjectFileName.
  std::string projectFilePath();
  // DB_MVersion and DP_RVersion, "--" for an empty one; code 0.
  ResultMsg getVersionInfo(std::string& modelVersion, std::string& releaseVersion);

  // Copies the project file as last committed (FileHelper::copyDatabaseFile:
  // changes pending here or in another process are left out and stay
  // pending; a file locked past the busy timeout fails) to
  // "<base>_<time>.qrtpBackup" in its folder, then deletes all but five
  // backups of this project, printing each deleted path on standard output:
  // the one just written is kept, and of the others those written last (by
  // modification time, ties by name), whatever local time the names carry;
  // the older go first. The project's backups are the whole database
  // files whose names start with <base> and end in ".qrtpBackup", but for
  // those of another project of the folder whose base name starts with this
  // one's (<other base>_...). The code is the copy's; a file name not
  // ending in ".QRTP" (any case), or one create would refuse, is refused
  // with code 1.
  ResultMsg backupProjectFile();
  // Copies the project file as last committed, as backupProjectFile does, to
  // targetFolder + targetFileName. Refused with code 1: targetFolder being
  // the project's folder, names and paths that create would refuse, and a
  // target that is a database this process has open or a symbolic link.
  ResultMsg copyProjectFolder(std::string targetFolder, std::string targetFileName);
  // Appends one new task per readable ".qrtt" file holding a task row in
  // the folders below FolderPath; the work database open before the call
  // is open again afterwards. When that database cannot be closed because
  // its pending changes find the file locked, nothing is listed and the
  // result is that failure; the changes stay pending.
  ResultMsg getTaskList(std::list<TaskDAO*>& tasks);

  int fileState = 1;  // not stored; set by FindAllProjectOpened
  int ShipType_T = 0;
  std::string ApplicableRules_T;
  std::string RuleVersion_T;
  int SectionTipical = 0;
  int Fixed = 1;
  std::string CalculationCompany;
  std::string Calculator;
  std::string Modeler;
  std::string PlanApprovalNo;
  std::string DB_MVersion;
  std::string DP_RVersion;
  int Upgrade = 0;
};

}  // namespace MarvaneSpace
