#pragma once

#include <string>

#include "MVNService/PlatformTypes.h"
#include "core/Export.h"

namespace MarvaneSpace {

class InstanceDataManager;
class LogManager;
class MetaDataManager;
class MVNService;
class MVNSession;

// The library's process-wide state: the platform service and the three open
// databases (configuration, project-manage "./MVNProjectManage.mvn", current
// work database). Constructing an instance starts the platform; destroying
// any instance releases everything. Not thread-safe: use from one thread.
class ZEQ_COMMON_API MarvaneNew {
 public:
  // Starts a new service that holds `configPath` as its configuration database.
  explicit MarvaneNew(std::string configPath);
  // Uses the existing service, or a new one, with the path that service holds.
  MarvaneNew();
  // Releases the service and the databases, committing each database's
  // pending changes once more first; what still finds its file locked is
  // rolled back and lost, and the log says so under "MarvaneNew::~MarvaneNew()".
  ~MarvaneNew();
  MarvaneNew(const MarvaneNew&) = delete;
  MarvaneNew& operator=(const MarvaneNew&) = delete;

  static LogManager* LOGGER();
  static MVNService* getCurrService();
  static MetaDataManager* getCurrMVNConfigMDM();
  static InstanceDataManager* getCurrMVNConfigIDM();
  static InstanceDataManager* getCurrentWorkDBIDM();
  // "" while the database is not open.
  static std::string getCurrentMVNConfigDB();
  static std::string getCurrentWorkDB();
  static std::string getCurrPlatformStatus();
  static std::string getDefaultProjectTopFolder();
  static std::string getReleaseVersion();
  static std::string getXMLTemplatePath();

  // Commits the work, project-manage and configuration sessions, in this
  // order; the code is the sum of their codes, the message the work
  // database's commit message (the ids it inserted, joined by ";").
  // A commit that finds the file locked by another connection fails and
  // keeps the session's changes pending, and with them SQLite's pending
  // lock on the file: until a commit of that session succeeds, no other
  // connection, of this process or another, can begin to read the file,
  // and ProjectDAO's backups and copies of it fail with their message
  // after the busy timeout. Readers that had begun go on.
  static ResultMsg updateCommit();
  // Closes the open configuration database and opens `path` in its place.
  static ResultMsg setCurrMVNConfigDB(std::string path);
  // Makes `path` the current work database; upgrade 1 brings it to the newest
  // version of its model, the one its name says (".QRTP": "M_ProjectData",
  // "MVNProjectManage.mvn": "M_ProjectManage") or else the one it holds; a
  // file that holds another model than its name says is refused and left
  // closed. A blank path closes the work database. Closing commits what is
  // pending first; when another connection keeps the file locked, the call
  // fails and the work database stays open with its changes pending.
  static ResultMsg setCurrentWorkDB(std::string path, int upgrade);
  // Compares the file's model version with the newest one: type 1 newer,
  // 2 equal, 3 older. `versionType` is written only on success. A file this
  // process has open is read through its open session.
  static ResultMsg CheckWorkDBVersionType(std::string path, int& versionType);
  static ResultMsg setDefaultProjectTopFolder(std::string folder);
  static ResultMsg setXMLTemplatePath(std::string path);

  // Creates `folder` + `fileName` from the newest version of `modelName`
  // and hands back in `created` a session on the new file, the caller's to
  // make the work database (setCurrentWorkDB with it) or delete; opened by
  // its name later, the file might be another process's that replaced it.
  // For the project and task records only.
  __attribute__((visibility("hidden"))) static ResultMsg createNewMVN(std::string modelName, std::string fileName, std::string folder,
                                std::string description, int modelCode, MVNSession*& created);
  // setCurrentWorkDB with `opened`, a session on the file `path` names that
  // this call takes over, also when it fails; null opens `path`.
  __attribute__((visibility("hidden"))) static ResultMsg setCurrentWorkDB(std::string path, int upgrade,
                                                                         MVNSession* opened);

 private:
  friend class subDBDAO;
  friend class totalDAO;
  friend class dataDictionaryDAO;

  static void initPlatform();
  // Creates the project-manage database and opens it; false when it could
  // not be created because another process made it meanwhile.
  static bool createProjectManageDB();
  // Closing logs what could not be committed under `location`.
  static void releaseConfigDB(const std::string& location);
  // Commits the work database's pending changes and closes it. When the
  // commit finds the file locked by another connection, the changes stay
  // pending and the database stays open, so that nothing is lost.
  static ResultMsg closeWorkDB();
  // Opens a session of its own on `path`, logging the step under `operation`;
  // a refusal is code 1 and becomes the platform status.
  static ResultMsg openSession(const std::string& path, const std::string& operation, MVNSession*& session);

  static MVNService* _spCurrService;
  static MetaDataManager* _spCurrMVNConfigMDM;
  static InstanceDataManager* _spCurrMVNConfigIDM;
  static InstanceDataManager* _spCurrMVNProjectManageIDM;
  static InstanceDataManager* _spCurrWorkDBIDM;
  static std::string _xmlTemplatePath;
  static std::string _currPlatformStatus;
  static std::string _defaultProjectTopFolder;
  static std::string _releaseVersion;
};

}  // namespace MarvaneSpace
