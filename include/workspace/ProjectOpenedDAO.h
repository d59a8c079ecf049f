#pragma once

#include <list>
#include <string>

#include "core/TableRecord.h"
#include "core/totalDAO.h"
#include "workspace/ProjectRegisterFields.h"

namespace MarvaneSpace {

class ProjectDAO;

// A row of the register of opened projects in the project-manage database.
// A row is identified by its folder path, compared with " like " (":"
// matched by any text, "%" and "_" wildcards, letter case exact: "Ship/"
// and "ship/" are two folders), not by the project's id.
class ZEQ_COMMON_API ProjectOpenedDAO : public TableRecord<ProjectOpenedDAO, totalDAO>,
                                        public ProjectRegisterFields {
 public:
  ProjectOpenedDAO();
  ~ProjectOpenedDAO() override;

  // Appends every register row; always 0.
  static int FindAll(std::list<ProjectOpenedDAO*>& records);
  // Rows are found by folder path, through FindByPath.
  static ResultMsg FindByID(int id, ProjectOpenedDAO*& record) = delete;
  // Appends the rows whose folder matches `folderPath`; always 0.
  static int FindByPath(std::string folderPath, std::list<ProjectOpenedDAO*>& records);

  // One row per folder: takes over the id of the first row of its folder,
  // deletes the others, and stores with an immediate commit whatever the
  // flag. The look and the write hold the file's write lock together, so
  // that processes saving one folder at once leave one row. A register that
  // cannot be read is that failure, and nothing is stored.
  ResultMsg save(int ignoredCommitFlag) override;
  // By id when the record has one; otherwise every row of its folder (none
  // for a blank folder). The code is the sum of the single deletes'.
  ResultMsg delself(int commitFlag) override;

  // The project's name, shared fields and Fixed into this record; id stays.
  // Nothing for a null project.
  __attribute__((visibility("hidden"))) void copyFromProject(const ProjectDAO* project);
  // The same the other way; a null `project` becomes a new ProjectDAO owned
  // by the caller. The project's id stays.
  __attribute__((visibility("hidden"))) void copyToProject(ProjectDAO*& project) const;

  int Fixed = 1;
};

}  // namespace MarvaneSpace
