#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "rulecheck/Csr_PsmSloshingDAO.h"

namespace MarvaneSpace {

class BenchWorld;

using Found = std::list<Csr_PsmSloshingDAO*>;

// Sample records: computed results at full precision in half of the double
// columns, short decimals in the other half, short texts; `sections` owner
// sections in turn.
struct Samples {
  std::vector<std::unique_ptr<Csr_PsmSloshingDAO>> owned;
  std::vector<Csr_PsmSloshingDAO*> records;
};
Samples makeSamples(std::int64_t count, std::int64_t sections);

// Throws std::runtime_error with `what` unless `holds`.
void expect(bool holds, const std::string& what);
// Throws unless the roads found the same records in the same order.
void expectSame(const Found& one, const Found& other, const char* roads);
void release(Found& found);

// A new work file holding `rows` sample rows, made the library's work
// database; returns its path.
std::string readFile(BenchWorld& world, std::int64_t rows, std::int64_t sections);

}  // namespace MarvaneSpace
