#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace MarvaneSpace {

// Feeds one input to the platform's condition and ordering parsing and checks
// what comes out. The input is a list of fields separated by the byte 0x1F:
// an ordering direction and column list (no ordering when the input has
// fewer than two fields), then column, operation, value and connector of each
// condition in turn (missing fields are empty). Whenever the parsing accepts
// the input, the SQL must name only columns of the table, carry every value
// as a numbered parameter, read a quoted text back unchanged, and prepare and
// run against a table of those columns. An input in the strict form (known
// columns, operations, connectors and direction, values that are quoted
// texts or plain numbers) must be accepted, and its SQL must say exactly the
// conditions and ordering it gives, with the values it gives. Returns "" when
// every check holds, else what broke.
std::string checkConditionInput(const std::uint8_t* data, std::size_t size);

}  // namespace MarvaneSpace
