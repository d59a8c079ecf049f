#pragma once

#include <string>

#include "MVNService/MVNExport.h"
#include "MVNService/ModelSchema.h"
#include "MVNService/PlatformTypes.h"
#include "MVNService/dataManager.h"

namespace MarvaneSpace {

// The data models of a configuration database. Borrows its session.
class MVN_SERVICE_API MetaDataManager : public dataManager {
 public:
  ~MetaDataManager() override;

  // The newest version of `modelName`; 0 when the database holds none.
  ResultMsg getCurrMaxVersionNoFromDB(int& maxNo, std::string modelName);
  // Records one version of a model (pending until the session commits);
  // a version already recorded is refused.
  ResultMsg defineModelVersion(const ModelSchema& model);

 private:
  friend class MVNSession;
  explicit MetaDataManager(MVNSession* session);
};

}  // namespace MarvaneSpace
