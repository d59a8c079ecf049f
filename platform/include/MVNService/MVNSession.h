#pragma once

#include <memory>
#include <string>

#include "MVNService/MVNExport.h"
#include "MVNService/PlatformTypes.h"

namespace MarvaneSpace {

class InstanceDataManager;
class MetaDataManager;
struct SessionCore;

// One open database file. Changes made through its managers stay pending
// until commit. Deleting a session rolls back whatever is still pending.
class MVN_SERVICE_API MVNSession {
 public:
  ~MVNSession();
  MVNSession(const MVNSession&) = delete;
  MVNSession& operator=(const MVNSession&) = delete;

  // Makes the pending changes durable. On success the message lists the ids
  // of the rows inserted since the previous commit, joined by ";", in
  // insertion order. When another connection holds a lock on the file past
  // the busy timeout, the commit fails with SQLite's busy code and keeps
  // everything pending: a later commit stores it, ids included. On any other
  // failure everything pending is rolled back; when the file's state is then
  // in doubt, every later change is refused until the file is opened again.
  ResultMsg commit();
  // Takes the file's write lock now, ahead of a read whose answer decides a
  // write, so that no other connection writes between the two; waits for a
  // lock held elsewhere as long as a write would, and is refused as the
  // write would be. `began` tells whether this call began the transaction:
  // false when changes were pending already, under the same lock.
  ResultMsg beginWrite(bool& began);
  // Ends the write transaction when nothing has been changed in it since it
  // began, giving the write lock back; pending changes are never touched.
  void endUnchanged();
  ResultMsg createMetaDataManager(MetaDataManager*& manager);
  // keepsSession 1: the manager closes the session in deletePSession;
  // 0: the manager borrows it.
  ResultMsg createInstanceDataManager(InstanceDataManager*& manager, int keepsSession);
  // Makes the "like" conditions of this session compare letter case
  // exactly (on) or ignore the case of ASCII letters (off, the default);
  // "%" and "_" stay wildcards either way. Other sessions keep their own.
  ResultMsg setCaseSensitiveLike(bool on);

  std::string filePath;
  // The statements pending since the last commit, one per line; long
  // batches are cut short after the first few kilobytes.
  std::string sqlText;

 private:
  friend class MVNService;
  friend class dataManager;
  friend class InstanceDataManager;
  friend class MetaDataManager;
  explicit MVNSession(std::unique_ptr<SessionCore> core);
  std::unique_ptr<SessionCore> core_;
  bool caseSensitiveLike_ = false;
};

}  // namespace MarvaneSpace
