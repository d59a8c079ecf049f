#pragma once

#include <string>
#include <vector>

#include "MVNService/ModelSchema.h"
#include "MVNService/PlatformTypes.h"

namespace MarvaneSpace {

// The data models of the databases the library uses, built from every table it declares.
constexpr const char* kConfigModelName = "M_MVNConfig";
// Raised whenever a table or column is added, so that older files are upgraded.
constexpr int kNewestModelVersion = 1;

// "M_ProjectManage" (project-manage tables), "M_ProjectData" and "TD" (work
// tables) and the configuration model (configuration tables), at `versionNo`.
std::vector<ModelSchema> declaredModels(int versionNo = kNewestModelVersion);

// Writes a new configuration database holding those models; never replaces a file.
ResultMsg writeConfigDatabase(const std::string& path);

}  // namespace MarvaneSpace
