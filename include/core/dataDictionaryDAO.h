#pragma once

#include "core/DAO.h"

namespace MarvaneSpace {

// Base of the records kept in the configuration database (daoType 0).
class ZEQ_COMMON_API dataDictionaryDAO : public DAO {
 public:
  dataDictionaryDAO();
  ~dataDictionaryDAO() override;
  // Read anew at every call: records follow the facade when it switches databases.
  InstanceDataManager* getIDM() override;
};

}  // namespace MarvaneSpace
