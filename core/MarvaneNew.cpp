#include "core/MarvaneNew.h"

#include <filesystem>
#include <memory>

#include "MVNService/FileHelper.h"
#include "MVNService/FolderHelper.h"
#include "MVNService/InstanceDataManager.h"
#include "MVNService/LogManager.h"
#include "MVNService/MVNService.h"
#include "MVNService/MVNSession.h"
#include "MVNService/MetaDataManager.h"
#include "MVNService/StringHelper.h"

namespace MarvaneSpace {
namespace {

constexpr const char* kProjectManagePath = "./MVNProjectManage.mvn";
constexpr const char* kProjectManageModel = "M_ProjectManage";

void logStep(const ResultMsg& step, const std::string& location) {
  MarvaneNew::LOGGER()->appendError(step.code, location, step.message);
}

void logFailure(const std::string& location, const std::string& text) {
  MarvaneNew::LOGGER()->appendError(location, text);
}

// Closes a manager's session (when it keeps one) and deletes the manager.
// Changes that could not be committed before the close are gone; that is
// logged under `location`.
template <class Manager>
ResultMsg release(Manager*& manager, const std::string& location) {
  ResultMsg closed;
  if (manager) {
    closed = manager->deletePSession();
    if (closed.code != 0) logFailure(location, closed.message);
    delete manager;
    manager = nullptr;
  }
  return closed;
}

IEntityModel entityModel(const std::string& name, const std::string& code, int version, const std::string& path,
                         const std::string& description) {
  IEntityModel model;
  model.versionNo = version;
  model.modelCode = code;
  model.modelName = name;
  model.filePath = path;
  model.description = description;
  return model;
}

std::string sessionPath(dataManager* manager) {
  MVNSession* session = manager ? manager->getPSession() : nullptr;
  return session ? session->filePath : std::string();
}

// The model a work file's version is compared and upgraded along, chosen by
// its file name; otherwise the one the manager's file names.
std::string modelNameFor(const InstanceDataManager& manager, std::string path) {
  StringHelper::TrimSpace(path);
  if (StringHelper::stringEndWith(StringHelper::strToUpper(path), ".QRTP")) return "M_ProjectData";
  if (StringHelper::stringEndWith(path, "MVNProjectManage.mvn")) return kProjectManageModel;
  return manager.modelName;
}

// Whether the manager's session has the file `path` open.
bool opens(InstanceDataManager* manager, const std::string& path) {
  MVNSession* session = manager ? manager->getPSession() : nullptr;
  std::error_code ec;
  return session && std::filesystem::equivalent(session->filePath, path, ec);
}

// The version type of the file `manager` has open against the newest version
// that `newest` knows of its model; `versionType` is written on success only.
ResultMsg compareVersion(InstanceDataManager& manager, MetaDataManager* newest, const std::string& path,
                         int& versionType) {
  const std::string model = modelNameFor(manager, path);
  int maxNo = 0;
  if (newest) {
    logStep(newest->getCurrMaxVersionNoFromDB(maxNo, model),
            "MarvaneNew::CheckWorkDBVersionType()::spCurrMVNConfigMDM->getCurrMaxVersionNoFromDB() " + model);
  }
  if (manager.metaDataCache.empty()) {
    ResultMsg loaded = manager.initialMetaDataCache();
    if (loaded.code != 0) {
      logStep(loaded, "MarvaneNew::CheckWorkDBVersionType()::_pWorkDBIDM->initialMetaDataCache() " + model);
      return loaded;
    }
  }
  if (manager.modelVersion > maxNo) {
    versionType = 1;
    return {0, "workDB文件的版本高于当前组件数据结构版本"};
  }
  if (manager.modelVersion == maxNo) {
    versionType = 2;
    return {0, "workDB文件的版本等于当前组件数据结构版本"};
  }
  versionType = 3;
  return {0, "workDB文件的版本低于当前组件数据结构版本"};
}

}  // namespace

MVNService* MarvaneNew::_spCurrService = nullptr;
MetaDataManager* MarvaneNew::_spCurrMVNConfigMDM = nullptr;
InstanceDataManager* MarvaneNew::_spCurrMVNConfigIDM = nullptr;
InstanceDataManager* MarvaneNew::_spCurrMVNProjectManageIDM = nullptr;
InstanceDataManager* MarvaneNew::_spCurrWorkDBIDM = nullptr;
std::string MarvaneNew::_xmlTemplatePath;
std::string MarvaneNew::_currPlatformStatus = "Uninitialized";
std::string MarvaneNew::_defaultProjectTopFolder;
std::string MarvaneNew::_releaseVersion = "[ Version: MarvaneNew_2022xxx (v20) ]";

MarvaneNew::MarvaneNew(std::string configPath) {
  // A service from an earlier construction is replaced; its databases are
  // released first so that no session is left open behind the new service.
  releaseConfigDB("MarvaneNew::MarvaneNew()");
  release(_spCurrMVNProjectManageIDM, "MarvaneNew::MarvaneNew()");
  release(_spCurrWorkDBIDM, "MarvaneNew::MarvaneNew()");
  delete _spCurrService;
  _spCurrService = new MVNService();
  _spCurrService->initial();
  _spCurrService->configFilePath = configPath;
  LOGGER()->appendMsg("当前初始化MVNConfig.mvn路径 = " + configPath);
  initPlatform();
  setCurrentWorkDB(configPath, 1);
  _currPlatformStatus = "OK";
}

MarvaneNew::MarvaneNew() {
  initPlatform();
  setCurrentWorkDB(_spCurrService->configFilePath, 1);
  _currPlatformStatus = "OK";
}

MarvaneNew::~MarvaneNew() {
  releaseConfigDB("MarvaneNew::~MarvaneNew()");
  release(_spCurrMVNProjectManageIDM, "MarvaneNew::~MarvaneNew()");
  release(_spCurrWorkDBIDM, "MarvaneNew::~MarvaneNew()");
  delete _spCurrService;
  _spCurrService = nullptr;
}

void MarvaneNew::initPlatform() {
  if (!_spCurrService) {
    _spCurrService = new MVNService();
    _spCurrService->initial();
  }
  LOGGER()->appendMsg(_releaseVersion);
  setCurrMVNConfigDB(_spCurrService->configFilePath);
  LOGGER()->appendMsg("setCurrMVNConfigDB()");

  // Every start-up opens the project-manage database anew.
  release(_spCurrMVNProjectManageIDM, "MarvaneNew::MarvaneNew()");
  // Hosts that start at once in one folder all set out to create the file;
  // those that find it made meanwhile open it, as a start-up that finds it there does.
  if (!FileHelper::isFileExists(kProjectManagePath) && createProjectManageDB()) return;
  MVNSession* session = nullptr;
  _spCurrService->createSession(kProjectManagePath, session);
  if (!session) return;
  logStep(session->createInstanceDataManager(_spCurrMVNProjectManageIDM, 1),
          "MarvaneNew::MarvaneNew()::pCurrProjectManageSession->createInstanceDataManager()");
  if (!_spCurrMVNProjectManageIDM) {
    delete session;
    return;
  }
  if (!_spCurrMVNConfigMDM) return;
  int maxNo = 0;
  logStep(_spCurrMVNConfigMDM->getCurrMaxVersionNoFromDB(maxNo, _spCurrMVNProjectManageIDM->modelName),
          "MarvaneNew::MarvaneNew()::_spCurrMVNConfigMDM->getCurrMaxVersionNoFromDB()");
  logStep(_spCurrMVNProjectManageIDM->upgradeVersion(maxNo),
          "MarvaneNew::MarvaneNew()::_spCurrMVNProjectManageIDM->upgradeVersion()");
}

bool MarvaneNew::createProjectManageDB() {
  if (!_spCurrMVNConfigMDM) return true;
  InstanceDataManager* configInstances = nullptr;
  _spCurrMVNConfigMDM->getPSession()->createInstanceDataManager(configInstances, 0);
  if (!configInstances) return true;
  int maxNo = 0;
  _spCurrMVNConfigMDM->getCurrMaxVersionNoFromDB(maxNo, kProjectManageModel);
  if (maxNo < 1) {
    _currPlatformStatus = "ERROR：获取M_ProjectManage模型的最大版本号失败!";
    logFailure("MarvaneNew::MarvaneNew()", _currPlatformStatus);
    delete configInstances;
    return true;
  }
  const IEntityModel model =
      entityModel(kProjectManageModel, "PM", maxNo, kProjectManagePath, "新MVNProjectManage数据模型实例");
  MVNSession* session = nullptr;
  logStep(configInstances->createEntityModelInstance_Create(model, session, 1),
          "MarvaneNew::MarvaneNew()::pMyConfigInstanceDM->createEntityModelInstance_Create()");
  if (session) {
    logStep(session->createInstanceDataManager(_spCurrMVNProjectManageIDM, 1),
            "MarvaneNew::MarvaneNew()::pInstanceSession->createInstanceDataManager()");
  }
  delete configInstances;  // borrows the configuration session, which stays open
  return session || !FileHelper::isFileExists(kProjectManagePath);
}

LogManager* MarvaneNew::LOGGER() { return MVNService::GetLogger(); }
MVNService* MarvaneNew::getCurrService() { return _spCurrService; }
MetaDataManager* MarvaneNew::getCurrMVNConfigMDM() { return _spCurrMVNConfigMDM; }
InstanceDataManager* MarvaneNew::getCurrMVNConfigIDM() { return _spCurrMVNConfigIDM; }
InstanceDataManager* MarvaneNew::getCurrentWorkDBIDM() { return _spCurrWorkDBIDM; }
std::string MarvaneNew::getCurrentMVNConfigDB() { return sessionPath(_spCurrMVNConfigMDM); }
std::string MarvaneNew::getCurrentWorkDB() { return sessionPath(_spCurrWorkDBIDM); }
std::string MarvaneNew::getCurrPlatformStatus() { return _currPlatformStatus; }
std::string MarvaneNew::getDefaultProjectTopFolder() { return _defaultProjectTopFolder; }
std::string MarvaneNew::getReleaseVersion() { return _releaseVersion; }
std::string MarvaneNew::getXMLTemplatePath() { return _xmlTemplatePath; }

ResultMsg MarvaneNew::updateCommit() {
  ResultMsg results[3];
  InstanceDataManager* const managers[3] = {_spCurrWorkDBIDM, _spCurrMVNProjectManageIDM, _spCurrMVNConfigIDM};
  for (int i = 0; i < 3; ++i) {
    MVNSession* session = managers[i] ? managers[i]->getPSession() : nullptr;
    if (session) results[i] = session->commit();
  }
  ResultMsg combined{results[0].code + results[1].code + results[2].code, results[0].message};
  LOGGER()->appendError(combined.code, "MarvaneNew::updateCommit() ", combined.message);
  return combined;
}

void MarvaneNew::releaseConfigDB(const std::string& location) {
  release(_spCurrMVNConfigIDM, location);
  delete _spCurrMVNConfigMDM;  // shares the configuration session closed above
  _spCurrMVNConfigMDM = nullptr;
}

ResultMsg MarvaneNew::closeWorkDB() {
  MVNSession* session = _spCurrWorkDBIDM ? _spCurrWorkDBIDM->getPSession() : nullptr;
  ResultMsg closed = session ? session->commit() : ResultMsg{};
  // A commit that met a busy file keeps what is pending.
  const bool kept = closed.code != 0 && !session->sqlText.empty();
  const std::string location = "MarvaneNew::setCurrentWorkDB():_spCurrWorkDBIDM->deletePSession() ";
  if (!kept) {
    const ResultMsg released = release(_spCurrWorkDBIDM, location);
    if (closed.code == 0) return released;
  }
  ResultMsg failed{closed.code, "_spCurrWorkDBIDM->deletePSession()" + closed.message};
  if (kept) failed.message += "；当前工作数据库未关闭，修改仍待提交。";
  logFailure(location, failed.message);
  return failed;
}

ResultMsg MarvaneNew::setCurrMVNConfigDB(std::string path) {
  LOGGER()->appendMsg("设置当前DBConfig文件路径 = " + path);
  if (!FileHelper::isFileExists(path)) {
    _currPlatformStatus = "ERROR：configDb文件不存在!";
    logFailure("MarvaneNew::MarvaneNew()", _currPlatformStatus);
    return {1, _currPlatformStatus};
  }
  releaseConfigDB("MarvaneNew::setCurrMVNConfigDB()");
  if (!_spCurrService) return {1, "平台服务未初始化。"};
  MVNSession* session = nullptr;
  ResultMsg result = _spCurrService->createSession(path, session);
  if (result.code != 0) {
    _currPlatformStatus = "ERROR：_spCurrService->createSession（）失败!";
    logFailure("MarvaneNew::setCurrMVNConfigDB()", _currPlatformStatus);
    return {result.code, _currPlatformStatus + result.message};
  }
  if (!session) {
    _currPlatformStatus = "ERROR：configDb文件建立连接失败! " + _spCurrService->configFilePath;
    logFailure("MarvaneNew::MarvaneNew()", _currPlatformStatus);
    return result;
  }
  result = session->createMetaDataManager(_spCurrMVNConfigMDM);
  logStep(result, "MarvaneNew::MarvaneNew()::pCurrConfigDbSession->createMetaDataManager()");
  result = session->createInstanceDataManager(_spCurrMVNConfigIDM, 1);
  logStep(result, "MarvaneNew::MarvaneNew()::pCurrConfigDbSession->createInstanceDataManager()");
  return result;
}

ResultMsg MarvaneNew::openSession(const std::string& path, const std::string& operation, MVNSession*& session) {
  if (!_spCurrService) return {1, "平台服务未初始化。"};
  ResultMsg result = _spCurrService->createSession(path, session);
  logStep(result, operation + "::_spCurrService->createSession() " + path);
  if (result.code != 0) {
    ResultMsg failed{1, "建立连接失败！ERROR: " + result.message};
    logFailure(operation + ":_spCurrService->createSession() ", failed.message);
    _currPlatformStatus = failed.message;
    return failed;
  }
  return result;
}

ResultMsg MarvaneNew::setCurrentWorkDB(std::string path, int upgrade) {
  return setCurrentWorkDB(std::move(path), upgrade, nullptr);
}

ResultMsg MarvaneNew::setCurrentWorkDB(std::string path, int upgrade, MVNSession* opened) {
  std::unique_ptr<MVNSession> created(opened);
  LOGGER()->appendMsg("设置当前工作文件路径 = " + path);
  StringHelper::TrimSpace(path);
  if (path.empty()) {
    ResultMsg closed = closeWorkDB();
    if (closed.code != 0) return closed;
    return {0, "currWorkDBIDM 已经释放置空。"};
  }
  if (!FileHelper::isFileExists(path)) {
    ResultMsg missing{1, "指定数据文件不存在！路径为： " + path};
    logFailure("MarvaneNew::setCurrentWorkDB() ", missing.message);
    return missing;
  }
  ResultMsg closed = closeWorkDB();
  if (closed.code != 0) return closed;
  MVNSession* session = created.release();
  ResultMsg result;
  if (!session) result = openSession(path, "MarvaneNew::setCurrentWorkDB()", session);
  if (result.code != 0) return result;
  if (session) {
    result = session->createInstanceDataManager(_spCurrWorkDBIDM, 1);
    logStep(result, "MarvaneNew::setCurrentWorkDB()::pCurrWorkDBSession->createInstanceDataManagern() " + path);
  }
  if (upgrade == 1 && _spCurrWorkDBIDM && _spCurrMVNConfigMDM) {
    const std::string storedModel = _spCurrWorkDBIDM->modelName;
    _spCurrWorkDBIDM->modelName = modelNameFor(*_spCurrWorkDBIDM, path);
    int maxNo = 0;
    logStep(_spCurrMVNConfigMDM->getCurrMaxVersionNoFromDB(maxNo, _spCurrWorkDBIDM->modelName),
            "MarvaneNew::setCurrentWorkDB()::spCurrMVNConfigMDM->getCurrMaxVersionNoFromDB() " +
                _spCurrWorkDBIDM->modelName);
    result = _spCurrWorkDBIDM->upgradeVersion(maxNo);
    if (result.code != 0) {
      ResultMsg failed{1, "项目文件自动版本升级失败！ERROR: " + result.message};
      logFailure("MarvaneNew::setCurrentWorkDB() ", failed.message);
      // A file of another model than its name says is refused, not kept open
      // to be written as one of that model.
      if (_spCurrWorkDBIDM->modelName != storedModel) release(_spCurrWorkDBIDM, "MarvaneNew::setCurrentWorkDB() ");
      return failed;
    }
  }
  return result;
}

ResultMsg MarvaneNew::CheckWorkDBVersionType(std::string path, int& versionType) {
  LOGGER()->appendMsg("检查WorkDB文件版本类型，路径 = " + path);
  StringHelper::TrimSpace(path);
  if (!FileHelper::isFileExists(path)) {
    ResultMsg missing{1, "待检查WorkDB文件不存在！路径为： " + path};
    logFailure("MarvaneNew::CheckWorkDBVersionType() ", missing.message);
    return missing;
  }
  // A file open in this process is read through its own session: a session
  // of its own would wait for that one's lock, which a large pending batch
  // holds until it is committed.
  for (InstanceDataManager* open : {_spCurrWorkDBIDM, _spCurrMVNProjectManageIDM, _spCurrMVNConfigIDM}) {
    if (opens(open, path)) return compareVersion(*open, _spCurrMVNConfigMDM, path, versionType);
  }
  MVNSession* session = nullptr;
  ResultMsg result = openSession(path, "MarvaneNew::CheckWorkDBVersionType()", session);
  if (result.code != 0 || !session) return result;
  InstanceDataManager* manager = nullptr;
  result = session->createInstanceDataManager(manager, 1);
  logStep(result, "MarvaneNew::CheckWorkDBVersionType()::pWorkDBSession->createInstanceDataManagern() " + path);
  if (manager) result = compareVersion(*manager, _spCurrMVNConfigMDM, path, versionType);
  delete manager;  // without deletePSession: the session is deleted below
  delete session;
  return result;
}

ResultMsg MarvaneNew::createNewMVN(std::string modelName, std::string fileName, std::string folder,
                                   std::string description, int modelCode, MVNSession*& created) {
  FolderHelper::folderPathStrNormalize(folder);
  const std::string path = folder + fileName;
  if (FileHelper::isFileExists(path)) {
    ResultMsg exists{1, "该.mvn文件已经存在，不能重新创建。"};
    logFailure("MarvaneNew::createNewMVN() ", exists.message);
    return exists;
  }
  if (!_spCurrMVNConfigMDM || !_spCurrMVNConfigMDM->getPSession()) {
    ResultMsg closed{1, "ERROR：configDb文件未打开，不能建立新文件。"};
    logFailure("MarvaneNew::createNewMVN() ", closed.message);
    return closed;
  }
  InstanceDataManager* configInstances = nullptr;
  ResultMsg result = _spCurrMVNConfigMDM->getPSession()->createInstanceDataManager(configInstances, 0);
  logStep(result, "MarvaneNew::createNewMVN()::_spCurrMVNConfigMDM->getPSession()->createInstanceDataManager() ");
  if (!configInstances) return result;
  int maxNo = 0;
  _spCurrMVNConfigMDM->getCurrMaxVersionNoFromDB(maxNo, modelName);
  if (maxNo < 1) {
    _currPlatformStatus = "ERROR：获取PM模型的最大版本号失败!";
    logFailure("MarvaneNew::createNewMVN() ", _currPlatformStatus);
    delete configInstances;
    return {1, _currPlatformStatus};
  }
  const IEntityModel model = entityModel(modelName, StringHelper::int2String(modelCode), maxNo, path, description);
  result = configInstances->createEntityModelInstance_Create(model, created, 1);
  logStep(result, "MarvaneNew::createNewMVN()::pMyConfigInstanceDM->createEntityModelInstance_Create() ");
  delete configInstances;
  return result;
}

ResultMsg MarvaneNew::setDefaultProjectTopFolder(std::string folder) {
  if (FolderHelper::FolderExists(folder)) {
    FolderHelper::folderPathStrNormalize(folder);
    _defaultProjectTopFolder = folder;
    return {};
  }
  ResultMsg missing{1, "设置默认项目总目录失败！目录不存在！"};
  logFailure("MarvaneNew::setDefaultProjectTopFolder() ", missing.message);
  return missing;
}

ResultMsg MarvaneNew::setXMLTemplatePath(std::string path) {
  LOGGER()->appendMsg("设置XMLTemplatePath = " + path);
  if (FileHelper::isFileExists(path)) {
    _xmlTemplatePath = path;
    return {};
  }
  _currPlatformStatus = "ERROR：XML输入输出格式模板文件不存在!";
  logFailure("MarvaneNew::setXMLTemplatePath()", _currPlatformStatus);
  return {1, _currPlatformStatus};
}

}  // namespace MarvaneSpace
