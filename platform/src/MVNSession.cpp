/*
 * Forwards a session's work to the SessionCore it owns and hands out managers bound to that
 * session. The constructor sets the core's owner back to this object, and through it the core
 * appends to and clears sqlText.
 */
#include "MVNService/MVNSession.h"

#include "MVNService/InstanceDataManager.h"
#include "MVNService/MetaDataManager.h"
#include "ModelCatalog.h"
#include "SessionCore.h"

namespace MarvaneSpace {

MVNSession::MVNSession(std::unique_ptr<SessionCore> core) : core_(std::move(core)) {
  filePath = core_->path;
  core_->owner = this;
}

MVNSession::~MVNSession() = default;

ResultMsg MVNSession::commit() { return core_->commit(true); }

// pending is read before beginWrite() can change the answer, so began is true only for a call that
// succeeded with nothing pending before it.
ResultMsg MVNSession::beginWrite(bool& began) {
  const bool pending = core_->hasPending();
  const ResultMsg result = core_->beginWrite();
  began = result.code == 0 && !pending;
  return result;
}

void MVNSession::endUnchanged() { core_->endUnchanged(); }

ResultMsg MVNSession::createMetaDataManager(MetaDataManager*& manager) {
  manager = new MetaDataManager(this);
  registerCatalog(core_.get());
  return {};
}

ResultMsg MVNSession::createInstanceDataManager(InstanceDataManager*& manager, int keepsSession) {
  manager = new InstanceDataManager(this, keepsSession == 1);
  manager->modelName = core_->identity.modelName;
  manager->modelVersion = core_->identity.versionNo;
  return {};
}

ResultMsg MVNSession::setCaseSensitiveLike(bool on) {
  if (on == caseSensitiveLike_) return {};
  ResultMsg result = core_->exec(on ? "PRAGMA case_sensitive_like = ON" : "PRAGMA case_sensitive_like = OFF");
  if (result.code == 0) caseSensitiveLike_ = on;
  return result;
}

}  // namespace MarvaneSpace
