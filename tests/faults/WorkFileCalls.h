#pragma once

// Project and task operations on a file named by its folder and file name,
// for tables of cases.

#include <string>

#include "MVNService/PlatformTypes.h"
#include "workspace/ProjectDAO.h"
#include "workspace/TaskDAO.h"

namespace MarvaneSpace {

inline ResultMsg createProjectAt(const std::string& folder, const std::string& fileName) {
  ProjectDAO project;
  project.name = "B";
  project.FolderPath = folder;
  project.ProjectFileName = fileName;
  return project.create();
}

// The task operation on a task "T".
template <ResultMsg (TaskDAO::*operation)()>
inline ResultMsg onTask(const std::string& folder, const std::string& fileName) {
  TaskDAO task;
  task.name = "T";
  task.FolderPath = folder;
  task.TaskFileName = fileName;
  return (task.*operation)();
}

}  // namespace MarvaneSpace
