/*
 * Builds a scratch folder, moves the process into it, writes a configuration database there and
 * starts the library's facade on it; the destructor undoes this in reverse. Work files are created
 * in that folder through the library's own model-creation call, with the M_ProjectData version
 * read from the configuration database. The other methods go through the library's static
 * accessors, so they need a constructed world.
 */
#include "BenchWorld.h"

#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "ConfigModels.h"
#include "MVNService/InstanceDataManager.h"
#include "MVNService/LogManager.h"
#include "MVNService/MVNService.h"
#include "MVNService/MVNSession.h"
#include "MVNService/MetaDataManager.h"

namespace MarvaneSpace {
namespace {

constexpr const char* kLogFile = "MVNService.log";

void require(const ResultMsg& result, const std::string& what) {
  if (result.code != 0) throw std::runtime_error(what + ": " + result.message);
}

}  // namespace

BenchWorld::BenchWorld() {
  std::string pattern = (std::filesystem::temp_directory_path() / "marvane-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a scratch folder");
  // Ends in a slash because file names are appended as they stand: folder_ + "raw.QRTP" must give
  // a path inside the folder.
  folder_ = std::filesystem::canonical(pattern).string() + "/";
  previous_ = std::filesystem::current_path().string();
  std::filesystem::current_path(folder_);
  const std::string configPath = folder_ + "MVNConfig.mvn";
  require(writeConfigDatabase(configPath), "cannot write the configuration database");
  restartLog();
  facade_ = std::make_unique<MarvaneNew>(configPath);
  if (!MarvaneNew::getCurrMVNConfigMDM()) throw std::runtime_error("the facade did not open " + configPath);
}

BenchWorld::~BenchWorld() {
  // The facade goes before the folder that holds its configuration file. The calls below report
  // through ec, so a failed cleanup does not throw out of the destructor.
  facade_.reset();
  std::error_code ec;
  std::filesystem::current_path(previous_, ec);
  std::filesystem::remove_all(folder_, ec);
}

std::string BenchWorld::newWorkFile(const std::string& fileName) {
  const std::string path = folder_ + fileName;
  std::error_code ec;
  std::filesystem::remove(path, ec);
  MetaDataManager* meta = MarvaneNew::getCurrMVNConfigMDM();
  int version = 0;
  require(meta->getCurrMaxVersionNoFromDB(version, "M_ProjectData"), "cannot read the model version");
  InstanceDataManager* creator = nullptr;
  meta->getPSession()->createInstanceDataManager(creator, 0);
  IEntityModel model;
  model.modelName = "M_ProjectData";
  model.versionNo = version;
  model.filePath = path;
  MVNSession* session = nullptr;
  const ResultMsg created = creator->createEntityModelInstance_Create(model, session, 1);
  // Both objects are freed before the result is checked, as require may throw.
  delete session;
  delete creator;
  require(created, "cannot create " + path);
  return path;
}

void BenchWorld::useAsWorkDatabase(const std::string& path) {
  require(MarvaneNew::setCurrentWorkDB(path, 1), "cannot open " + path);
}

void BenchWorld::restartLog() {
  LogManager* log = MVNService::GetLogger();
  log->setLogFilePath("");
  std::error_code ec;
  std::filesystem::remove(folder_ + kLogFile, ec);
  log->setLogFilePath(folder_ + kLogFile);
}

}  // namespace MarvaneSpace
