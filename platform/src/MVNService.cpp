#include "MVNService/MVNService.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>

#include "MVNService/LogManager.h"
#include "MVNService/MVNSession.h"
#include "SessionCore.h"

namespace MarvaneSpace {

MVNService::MVNService() = default;
MVNService::~MVNService() = default;

namespace {

void fillSetting(std::string& setting, const char* variable, const char* fallback) {
  if (!setting.empty()) return;
  const char* fromEnvironment = std::getenv(variable);
  setting = fromEnvironment && *fromEnvironment ? fromEnvironment : fallback;
}

void fillSetting(std::int64_t& setting, const char* variable, std::int64_t fallback) {
  if (setting > 0) return;
  const char* fromEnvironment = std::getenv(variable);
  const char* end = fromEnvironment ? fromEnvironment + std::strlen(fromEnvironment) : nullptr;
  std::int64_t value = 0;
  const bool given = fromEnvironment && std::from_chars(fromEnvironment, end, value).ptr == end && value > 0;
  setting = given ? value : fallback;
}

}  // namespace

ResultMsg MVNService::initial() {
  fillSetting(configFilePath, "MVN_CONFIG_DB", "./MVNConfig.mvn");
  fillSetting(logFilePath, "MVN_LOG_FILE", "MVNService.log");
  fillSetting(logFileLimit, "MVN_LOG_LIMIT", LogManager::kDefaultFileLimit);
  LogManager* logger = GetLogger();
  logger->setLogFilePath(logFilePath);
  logger->setLogFileLimit(logFileLimit);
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
  for (const ModelSchema& model : models) {
    if (model.modelName != ownModel) continue;
    const int version = newestVersion(model);
    FileIdentity identity{ownModel, model.modelCode, version, "configuration database"};
    return createDatabaseFile(path, identity, modelAtVersion(model, version).tables, models);
  }
  return {1, "the models hold no model " + ownModel};
}

}  // namespace MarvaneSpace
