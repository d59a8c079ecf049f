#pragma once

#include "core/Mapper.h"

namespace MarvaneSpace {

// Base of the mappers of project-manage database tables.
class ZEQ_COMMON_API totalMapper : public Mapper {
 public:
  totalMapper();
  ~totalMapper() override;
};

}  // namespace MarvaneSpace
