#pragma once

#include <cstdint>
#include <vector>

namespace MarvaneSpace {

class BenchWorld;

// The sizes of one run.
struct BenchPlan {
  std::vector<std::int64_t> bulkRows;  // rows of the bulk cases: save, FindAll, deferred update
  std::int64_t lookupRows = 0;         // rows of the table FindByID reads
  std::int64_t lookups = 0;            // ids looked up per iteration
  std::int64_t finderRows = 0;         // rows of the table FindBySectionID reads
  std::int64_t sections = 0;           // sections those rows belong to; each is looked up once
  std::int64_t immediateSaves = 0;     // records saved with flag 0 per iteration
  bool smoke = false;                  // one iteration of everything
};

BenchPlan fullPlan();
BenchPlan smokePlan();

// Registers every case with Google Benchmark; `world` must outlive the run.
void registerCases(BenchWorld& world, const BenchPlan& plan);
// Prints the time of each road of every case that ran and its ratio to the
// raw road; false when a case failed or its roads disagreed.
bool printComparison();

}  // namespace MarvaneSpace
