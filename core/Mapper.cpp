#include "core/Mapper.h"

#include "core/subDBMapper.h"
#include "core/totalMapper.h"

namespace MarvaneSpace {

Mapper::Mapper() = default;
Mapper::~Mapper() = default;
subDBMapper::subDBMapper() = default;
subDBMapper::~subDBMapper() = default;
totalMapper::totalMapper() = default;
totalMapper::~totalMapper() = default;

}  // namespace MarvaneSpace
