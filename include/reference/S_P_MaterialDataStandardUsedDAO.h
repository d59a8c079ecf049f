#pragma once

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// The code of a material data standard the project uses. Work database;
// DAO::name is not stored.
class ZEQ_COMMON_API S_P_MaterialDataStandardUsedDAO : public TableRecord<S_P_MaterialDataStandardUsedDAO, subDBDAO> {
 public:
  S_P_MaterialDataStandardUsedDAO();
  ~S_P_MaterialDataStandardUsedDAO() override;

  int _code = 0;
};

}  // namespace MarvaneSpace
