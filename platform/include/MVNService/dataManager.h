#pragma once

#include "MVNService/MVNExport.h"
#include "MVNService/PlatformTypes.h"

namespace MarvaneSpace {

class MVNSession;

// Base of the managers that work on one session.
class MVN_SERVICE_API dataManager {
 public:
  virtual ~dataManager();
  dataManager(const dataManager&) = delete;
  dataManager& operator=(const dataManager&) = delete;

  MVNSession* getPSession();
  // A manager that keeps its session commits what is pending, then closes
  // and deletes the session; the code is that of the commit, and the session
  // is closed either way, with what could not be committed (a file locked by
  // another connection included) rolled back. A manager that borrows its
  // session only lets go of it.
  ResultMsg deletePSession();

 protected:
  dataManager(MVNSession* session, bool keepsSession);
  MVNSession* session_;
  bool keepsSession_;
};

}  // namespace MarvaneSpace
