#include "TypedRowMapper.h"

#include <unordered_map>

#include "core/Mapper.h"

namespace MarvaneSpace {
namespace {

using Casts = std::unordered_map<const std::type_info*, TypedRowMapper* (*)(Mapper*)>;

// Filled while the libraries load, by every table's declaration, and only read afterwards.
Casts& casts() {
  static Casts byType;
  return byType;
}

}  // namespace

TypedRowMapper* TypedRowMapper::of(Mapper* mapper) {
  if (!mapper) return nullptr;
  const Casts& known = casts();
  const auto cast = known.find(&typeid(*mapper));
  return cast != known.end() ? cast->second(mapper) : dynamic_cast<TypedRowMapper*>(mapper);
}

void TypedRowMapper::registerClass(const std::type_info& type, TypedRowMapper* (*cast)(Mapper*)) {
  casts()[&type] = cast;
}

}  // namespace MarvaneSpace
