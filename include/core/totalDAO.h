#pragma once

#include "core/DAO.h"

namespace MarvaneSpace {

// Base of the records kept in the project-manage database "./MVNProjectManage.mvn" (daoType 1).
class ZEQ_COMMON_API totalDAO : public DAO {
 public:
  totalDAO();
  ~totalDAO() override;
  // Read anew at every call: records follow the facade when it switches databases.
  InstanceDataManager* getIDM() override;
};

}  // namespace MarvaneSpace
