#pragma once

#include "core/subDBDAO.h"
#include "reference/MaterialDataRecord.h"

namespace MarvaneSpace {

// A material of the project, in the work database.
class ZEQ_COMMON_API S_P_MaterialDataDAO : public MaterialDataRecord<S_P_MaterialDataDAO, subDBDAO> {
 public:
  S_P_MaterialDataDAO();
  ~S_P_MaterialDataDAO() override;
};

}  // namespace MarvaneSpace
