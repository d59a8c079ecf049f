#pragma once

#include "core/Mapper.h"

namespace MarvaneSpace {

// Base of the mappers of work- and configuration-database tables.
class ZEQ_COMMON_API subDBMapper : public Mapper {
 public:
  subDBMapper();
  ~subDBMapper() override;
};

}  // namespace MarvaneSpace
