#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "MVNService/MVNExport.h"
#include "MVNService/ModelSchema.h"
#include "MVNService/PlatformTypes.h"

namespace MarvaneSpace {

class LogManager;
class MVNSession;

// Entry point of the platform: opens database files as sessions.
class MVN_SERVICE_API MVNService {
 public:
  MVNService();
  ~MVNService();
  MVNService(const MVNService&) = delete;
  MVNService& operator=(const MVNService&) = delete;

  // Fills the settings not yet set: the configuration path from the
  // MVN_CONFIG_DB environment variable, else "./MVNConfig.mvn"; the log file
  // from MVN_LOG_FILE, else "MVNService.log"; its size limit from
  // MVN_LOG_LIMIT (bytes), else LogManager::kDefaultFileLimit; and points
  // the logger at the file with that limit.
  ResultMsg initial();
  // Opens an existing database file of this platform; `session` stays null
  // and the code is nonzero when the file is missing, not such a database,
  // or cannot be read and written.
  ResultMsg createSession(std::string path, MVNSession*& session);
  static LogManager* GetLogger();

  // Creates a configuration database at `path` holding `models` and, as its
  // own tables, those of the newest version of `ownModel`, which is one of
  // them. An existing file is never touched.
  static ResultMsg createConfigFile(const std::string& path, const std::vector<ModelSchema>& models,
                                    const std::string& ownModel);

  std::string configFilePath;
  std::string logFilePath;
  // Bytes the log file may hold before it rolls over (LogManager); 0: not set.
  std::int64_t logFileLimit = 0;
};

}  // namespace MarvaneSpace
