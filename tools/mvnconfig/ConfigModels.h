#pragma once

#include <string>
#include <vector>

#include "MVNService/ModelSchema.h"
#include "MVNService/PlatformTypes.h"

namespace MarvaneSpace {

// The data models of the databases the library uses, built from every table it declares.
constexpr const char* kConfigModelName = "M_MVNConfig";
// "M_ProjectManage" (project-manage tables), "M_ProjectData" and "TD" (work
// tables) and the configuration model (configuration tables). Each model's
// newest version is the highest number its inner names carry.
std::vector<ModelSchema> declaredModels();

// Writes a new configuration database holding those models; never replaces a file.
ResultMsg writeConfigDatabase(const std::string& path);

}  // namespace MarvaneSpace
