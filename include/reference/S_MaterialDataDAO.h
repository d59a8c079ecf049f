#pragma once

#include "core/dataDictionaryDAO.h"
#include "reference/MaterialDataRecord.h"

namespace MarvaneSpace {

// A material of the configuration database's material library.
class ZEQ_COMMON_API S_MaterialDataDAO : public MaterialDataRecord<S_MaterialDataDAO, dataDictionaryDAO> {
 public:
  S_MaterialDataDAO();
  ~S_MaterialDataDAO() override;
};

}  // namespace MarvaneSpace
