#include "MVNService/dataManager.h"

#include "MVNService/MVNSession.h"
#include "SessionCore.h"

namespace MarvaneSpace {

dataManager::dataManager(MVNSession* session, bool keepsSession)
    : session_(session), keepsSession_(keepsSession) {}

dataManager::~dataManager() = default;

MVNSession* dataManager::getPSession() { return session_; }

ResultMsg dataManager::deletePSession() {
  ResultMsg result;
  if (session_ && keepsSession_) {
    // Closing must not drop what the caller was told is pending; what
    // cannot be committed now goes with the session, and the code says so.
    result = session_->core_->commit(false);
    delete session_;
  }
  session_ = nullptr;
  return result;
}

}  // namespace MarvaneSpace
