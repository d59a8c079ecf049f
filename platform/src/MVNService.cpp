#include "MVNService/MVNService.h"

#include <algorithm>
#include <cstdlib>

#include "MVNService/LogManager.h"
#include "MVNService/MVNSession.h"
#include "SessionCore.h"

namespace MarvaneSpace {

MVNService::MVNService() = default;
MVNService::~MVNService() = default;

ResultMsg MVNService::initial() {
  if (configFilePath.empty()) {
    const char* fromEnvironment = std::getenv("MVN_CONFIG_DB");
    configFilePath = fromEnvironment && *fromEnvironment ? fromEnvironment : "./MVNConfig.mvn";
  }
  return {};
}

ResultMsg MVNService::createSession(std::string path, MVNSession*& session) {
  std::unique_ptr<SessionCore> core;
  ResultMsg result = SessionCore::open(path, core);
  if (result.code != 0) return result;
  session = new MVNSession(std::move(core));
  return {};
}

LogManager* MVNService::GetLogger() {
  static LogManager logger;
  return &logger;
}

ResultMsg MVNService::createConfigFile(const std::string& path, const std::vector<ModelSchema>& models,
                                       const std::string& ownModel) {
  const ModelSchema* newest = nullptr;
  for (const ModelSchema& model : models) {
    if (model.modelName == ownModel && (!newest || model.versionNo > newest->versionNo)) newest = &model;
  }
  if (!newest) return {1, "the models hold no version of " + ownModel};
  FileIdentity identity{ownModel, newest->modelCode, newest->versionNo, "configuration database"};
  return createDatabaseFile(path, identity, newest->tables, models);
}

}  // namespace MarvaneSpace
