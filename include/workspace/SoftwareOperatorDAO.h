#pragma once

#include <list>

#include "core/TableRecord.h"
#include "core/totalDAO.h"

namespace MarvaneSpace {

// A software operator, by name, in the project-manage database.
class ZEQ_COMMON_API SoftwareOperatorDAO : public TableRecord<SoftwareOperatorDAO, totalDAO> {
 public:
  SoftwareOperatorDAO();
  ~SoftwareOperatorDAO() override;

  // Appends every operator; always 0, also when the query fails.
  static int FindAll(std::list<SoftwareOperatorDAO*>& records);
  static ResultMsg FindByID(int id, SoftwareOperatorDAO*& record) = delete;
};

}  // namespace MarvaneSpace
