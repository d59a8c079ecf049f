#pragma once

#include <cstdint>

namespace MarvaneSpace {

class BenchWorld;

// Runs each road of each case once over `rows` rows, after a warm-up that
// prepares its statements, with callgrind collecting only inside the road
// and dumping its counts under "<case> <road> <rows>" at the end of it.
// Outside callgrind it only runs the roads. Throws on a failure or when
// the roads disagree.
void countRoads(BenchWorld& world, std::int64_t rows);

}  // namespace MarvaneSpace
