// The benchmarks: `marvane_bench [--smoke] [Google Benchmark flags]`.
// --smoke runs every case once at a small size, as the tests do.
// --count N runs each road once over N rows for callgrind (bench/count.sh).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "BenchWorld.h"
#include "Cases.h"
#include "Counts.h"

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--count") == 0) {
    try {
      MarvaneSpace::BenchWorld world;
      MarvaneSpace::countRoads(world, std::atoll(argv[2]));
      return 0;
    } catch (const std::exception& error) {
      std::fprintf(stderr, "marvane_bench: %s\n", error.what());
      return 1;
    }
  }
  bool smoke = false;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--smoke") == 0) smoke = true;
    else argv[kept++] = argv[i];
  }
  argc = kept;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  try {
    MarvaneSpace::BenchWorld world;
    MarvaneSpace::registerCases(world, smoke ? MarvaneSpace::smokePlan() : MarvaneSpace::fullPlan());
    benchmark::RunSpecifiedBenchmarks();
    const bool agreed = MarvaneSpace::printComparison();
    benchmark::Shutdown();
    return agreed ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "marvane_bench: %s\n", error.what());
    return 1;
  }
}
