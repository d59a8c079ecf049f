#pragma once

#include <list>
#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// The task row of a task file (".qrtt", model "TD") and the handle with
// which the host creates and opens a task; both make the task file the
// process's work database.
class ZEQ_COMMON_API TaskDAO : public TableRecord<TaskDAO, subDBDAO> {
 public:
  TaskDAO();
  ~TaskDAO() override;

  // Tasks are listed per project (ProjectDAO::getTaskList), not found.
  static ResultMsg FindAll(std::list<TaskDAO*>& records) = delete;
  static ResultMsg FindByID(int id, TaskDAO*& record) = delete;

  // Creates the folder and the task file (never over an existing file),
  // makes it the work database and inserts the task row with this name.
  // Names and paths are refused as by ProjectDAO::create, here and in open.
  ResultMsg create();
  // Makes the existing task file the work database and writes this name
  // into its task row (the last one read), inserting one when it has none.
  ResultMsg open();

  std::string TaskFileName;  // not stored
  std::string FolderPath;    // not stored; normalised by create and open
};

}  // namespace MarvaneSpace
