#pragma once

#include <string>

namespace MarvaneSpace {

// How a NaN is written, and how a file holds one in its REAL column (SQLite
// would store a NaN as NULL).
constexpr const char kNaNText[] = "nan";

// Writes `value` into `text` the way StringHelper::doubleTostring spells it,
// reusing the memory `text` already holds.
void assignDoubleText(double value, std::string& text);

}  // namespace MarvaneSpace
