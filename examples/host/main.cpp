// An example host: starts the library on a new configuration database and
// stores, finds and commits records, printing each step and its outcome.

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <list>
#include <string>

#include "MVNService/InstanceDataManager.h"
#include "MVNService/MVNSession.h"
#include "MVNService/MetaDataManager.h"
#include "core/MarvaneNew.h"
#include "workspace/BlobTestDAO.h"

extern char** environ;

namespace {

using MarvaneSpace::ResultMsg;

void step(const std::string& what, const ResultMsg& result) {
  std::printf("%-48s code %d%s%s\n", what.c_str(), result.code, result.message.empty() ? "" : "  ",
              result.message.c_str());
}

// Runs the configuration tool that ships beside the library.
int runConfigTool(const std::string& binFolder, const std::string& configPath) {
  const std::string tool = binFolder + "/mvnconfig";
  char* argv[] = {const_cast<char*>(tool.c_str()), const_cast<char*>(configPath.c_str()), nullptr};
  pid_t child = 0;
  if (posix_spawn(&child, tool.c_str(), nullptr, nullptr, argv, environ) != 0) return -1;
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace MarvaneSpace;
  const std::string binFolder = argc > 1 ? argv[1] : ".";
  if (runConfigTool(binFolder, "MVNConfig.mvn") != 0) {
    std::fprintf(stderr, "the configuration tool failed\n");
    return 1;
  }
  std::printf("configuration database written: MVNConfig.mvn\n");

  MarvaneNew facade("MVNConfig.mvn");
  std::printf("platform status: %s\n", MarvaneNew::getCurrPlatformStatus().c_str());

  // A work file of the project model, straight from the platform.
  int version = 0;
  MarvaneNew::getCurrMVNConfigMDM()->getCurrMaxVersionNoFromDB(version, "M_ProjectData");
  InstanceDataManager* creator = nullptr;
  MarvaneNew::getCurrMVNConfigMDM()->getPSession()->createInstanceDataManager(creator, 0);
  IEntityModel model;
  model.modelName = "M_ProjectData";
  model.versionNo = version;
  model.filePath = "demo.QRTP";
  MVNSession* created = nullptr;
  step("create demo.QRTP", creator->createEntityModelInstance_Create(model, created, 1));
  delete created;
  delete creator;
  step("open demo.QRTP as work database", MarvaneNew::setCurrentWorkDB("demo.QRTP", 1));

  BlobTestDAO first;
  first.IntData = 42;
  step("save a record at once", first.save(0));
  std::printf("  its id: %d\n", first.id);
  for (int i = 0; i < 3; ++i) {
    BlobTestDAO deferred;
    deferred.IntData = 100 + i;
    deferred.save(1);
  }
  const ResultMsg committed = MarvaneNew::updateCommit();
  step("commit three deferred saves", committed);

  std::list<BlobTestDAO*> found;
  step("find all records", BlobTestDAO::FindAll(found));
  for (BlobTestDAO* record : found) {
    std::printf("  id %d  IntData %d\n", record->id, record->IntData);
    delete record;
  }
  return 0;
}
