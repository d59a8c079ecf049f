#pragma once

#include <string>

namespace MarvaneSpace {

// Writes `value` into `text` the way StringHelper::doubleTostring spells it,
// reusing the memory `text` already holds.
void assignDoubleText(double value, std::string& text);

}  // namespace MarvaneSpace
