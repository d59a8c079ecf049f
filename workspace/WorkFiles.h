#pragma once

// Steps the project and task records share. Not part of the public headers.

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "MVNService/MVNSession.h"
#include "MVNService/PlatformTypes.h"
#include "core/DAO.h"

namespace MarvaneSpace {

// Takes the finder's records into owning pointers of their class; a record
// of another class is released.
template <class Record>
std::vector<std::unique_ptr<Record>> owned(std::list<DAO*>& found) {
  std::vector<std::unique_ptr<Record>> records;
  for (DAO* record : found) {
    std::unique_ptr<DAO> holder(record);
    if (auto* typed = dynamic_cast<Record*>(record)) {
      holder.release();
      records.emplace_back(typed);
    }
  }
  found.clear();
  return records;
}

// Creates the normalised `folder` when missing and in it the new file
// `fileName` of `model`, with `created` a session on it, for switchWorkDB.
// A folder that cannot be made is code 1 with `folderFailure`; a file that
// cannot be made keeps the platform's code, its message after
// `creationFailure`, and removes the folder when this call made it and it is empty.
ResultMsg createWorkFile(const std::string& model, const std::string& folder, const std::string& fileName,
                         const std::string& description, const std::string& folderFailure,
                         const std::string& creationFailure, std::unique_ptr<MVNSession>& created);

// Whether `fileName` in the normalised `folder` can be a work file: the
// name must be a name (no "/" or NUL byte, not "." or ".."), the folder
// must hold no NUL byte, and the path must be within the limits of
// FileHelper::checkDatabasePath. A refusal is code 1, its text after `refusal`.
ResultMsg checkWorkFilePath(const std::string& folder, const std::string& fileName, const std::string& refusal);

// Makes `path` the work database (upgraded), through `opened` when given,
// a session on it; a refusal is code 1.
ResultMsg switchWorkDB(const std::string& path, std::unique_ptr<MVNSession> opened = nullptr);

}  // namespace MarvaneSpace
