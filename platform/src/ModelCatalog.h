#pragma once

#include <string>

#include "MVNService/ModelSchema.h"
#include "MVNService/PlatformTypes.h"

namespace MarvaneSpace {

struct SessionCore;

// The data models a configuration database holds, in two tables of its own.
extern const char* const kCatalogTablesSql;

// The model named by its name or its code, every version of it.
ResultMsg readModel(SessionCore& catalog, const std::string& nameOrCode, ModelSchema& model);
// 0 when the catalog holds no such model.
ResultMsg maxModelVersion(SessionCore& catalog, const std::string& nameOrCode, int& versionNo);
// The model at one version, which must lie between 1 and its newest.
ResultMsg readModelVersion(SessionCore& catalog, const std::string& nameOrCode, int versionNo,
                           ModelSchema& model);
ResultMsg writeModel(SessionCore& catalog, const ModelSchema& model);

// The model catalog of the process: the configuration database on which a
// metadata manager was opened last and is still open.
void registerCatalog(SessionCore* core);
void unregisterCatalog(SessionCore* core);
SessionCore* currentCatalog();

}  // namespace MarvaneSpace
