#pragma once

#include "core/DAO.h"

namespace MarvaneSpace {

// Base of the records kept in the work database (daoType  the open project or task file:2).
class ZEQ_COMMON_API subDBDAO : public DAO {
 public:
  subDBDAO();
  ~subDBDAO() override;
  // Read anew at every call: records follow the facade when it switches databases.
  InstanceDataManager* getIDM() override;
};

}  // namespace MarvaneSpace
