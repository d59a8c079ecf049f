#pragma once

#include <list>
#include <string>

#include "core/TableRecord.h"
#include "core/totalDAO.h"

namespace MarvaneSpace {

// A folder queued for deletion from disk, in the project-manage database.
// Its rows are read through DAOFinder with the class name "FolderToDelDAO".
class ZEQ_COMMON_API FolderToDelDAO : public TableRecord<FolderToDelDAO, totalDAO> {
 public:
  FolderToDelDAO();
  ~FolderToDelDAO() override;

  static ResultMsg FindAll(std::list<FolderToDelDAO*>& records) = delete;
  static ResultMsg FindByID(int id, FolderToDelDAO*& record) = delete;

  // Removes the folder Path with its content, then the row. A folder that
  // cannot be removed is code 1 and keeps the row; a missing one is no
  // failure. Path is resolved first; a link named last is removed as a link,
  // and the current folder and the folders holding it are never removed
  // (FolderHelper::DelDir).
  ResultMsg delself(int commitFlag) override;

  // The queue's upkeep, offered to host applications; the library itself
  // never calls them.
  // Queues `folderPath` once, time-stamped; (0, "") when it is queued already.
  static ResultMsg registerFolderToDel(std::string folderPath);
  // Deletes every queued folder and its row but the two queued last; the
  // code is the sum of the deletes', the message the last delete's.
  static ResultMsg purgeFoldersToDel();

  std::string TimeStamp = " ";  // currTimeStr format 7: sorts in queueing order
  std::string Path = " ";
};

}  // namespace MarvaneSpace
