/*
 * Reads and records data models through the session's core. defineModel() opens the write
 * transaction, or joins the one already open, and leaves its rows uncommitted until the session
 * commits.
 */
#include "MVNService/MetaDataManager.h"

#include "MVNService/MVNSession.h"
#include "ModelCatalog.h"
#include "SessionCore.h"

namespace MarvaneSpace {

MetaDataManager::MetaDataManager(MVNSession* session) : dataManager(session, false) {}

MetaDataManager::~MetaDataManager() = default;

ResultMsg MetaDataManager::getCurrMaxVersionNoFromDB(int& maxNo, std::string modelName) {
  if (!session_) return {1, "the metadata manager has no session"};
  // A failed read leaves maxNo as the caller set it.
  return maxModelVersion(*session_->core_, modelName, maxNo);
}

ResultMsg MetaDataManager::defineModel(const ModelSchema& model) {
  if (!session_) return {1, "the metadata manager has no session"};
  SessionCore& core = *session_->core_;
  ResultMsg result = core.beginWrite();
  if (result.code != 0) return result;
  core.notePending("-- model " + model.modelName);
  return writeModel(core, model);
}

}  // namespace MarvaneSpace
