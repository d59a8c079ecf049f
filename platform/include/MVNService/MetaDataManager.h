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

  // The newest version of the model named by its name or its code; 0 when
  // the database holds no such model.
  ResultMsg getCurrMaxVersionNoFromDB(int& maxNo, std::string modelName);
  // Records a model, replacing an earlier definition of the same name
  // (pending until the session commits).
  ResultMsg defineModel(const ModelSchema& model);

 private:
  friend class MVNSession;
  explicit MetaDataManager(MVNSession* session);
};

}  // namespace MarvaneSpace
