#include "ConfigModels.h"

#include "MVNService/MVNService.h"
#include "core/TableRegistry.h"

namespace MarvaneSpace {

std::vector<ModelSchema> declaredModels() {
  ModelSchema projectManage{"M_ProjectManage", "PM", {}};
  ModelSchema projectData{"M_ProjectData", "PD", {}};
  ModelSchema task{"TD", "TD", {}};
  ModelSchema configuration{kConfigModelName, "CFG", {}};
  for (const RegisteredTable* table : TableRegistry::all()) {
    const TableSchema schema{table->innerName, table->columns};
    switch (table->database) {
      case TableDatabase::ProjectManage: projectManage.tables.push_back(schema); break;
      case TableDatabase::Configuration: configuration.tables.push_back(schema); break;
      case TableDatabase::Work:
        projectData.tables.push_back(schema);
        task.tables.push_back(schema);
        break;
    }
  }
  return {projectManage, projectData, task, configuration};
}

ResultMsg writeConfigDatabase(const std::string& path) {
  return MVNService::createConfigFile(path, declaredModels(), kConfigModelName);
}

}  // namespace MarvaneSpace
