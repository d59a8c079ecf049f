#include "Cases.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <list>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

#include "BenchWorld.h"
#include "RawSloshing.h"
#include "core/MarvaneNew.h"

namespace MarvaneSpace {
namespace {

using Clock = std::chrono::steady_clock;
using Found = std::list<Csr_PsmSloshingDAO*>;

BenchWorld* world = nullptr;
BenchPlan plan;

// One line of the closing table: seconds per iteration of each road.
struct Outcome {
  std::string caseName;
  std::string size;
  double library = 0.0;
  double raw = 0.0;
  double target = 0.0;  // 0: no target
  bool bulk = false;
  std::int64_t rows = 0;
};
std::vector<Outcome> outcomes;
bool anyFailed = false;

void expect(bool holds, const std::string& what) {
  if (!holds) throw std::runtime_error(what);
}

enum class Road { Library, Raw };

// Times both roads of a case over the iterations of one benchmark, changing
// which runs first at every call so that neither always finds the warmer cache.
class Comparison {
 public:
  Comparison(benchmark::State& state, Outcome outcome) : state_(state), outcome_(std::move(outcome)) {}

  // `prepare(road)` runs untimed before each road (Road::Library, Road::Raw).
  template <class Library, class Raw, class Prepare>
  void run(Library library, Raw raw, Prepare prepare) {
    const bool libraryFirst = calls_++ % 2 == 0;
    for (Road road : {libraryFirst ? Road::Library : Road::Raw, libraryFirst ? Road::Raw : Road::Library}) {
      prepare(road);
      if (road == Road::Library) iterationLibrary_ += timed(library);
      else iterationRaw_ += timed(raw);
    }
  }

  template <class Library, class Raw>
  void run(Library library, Raw raw) {
    run(library, raw, [](Road) {});
  }

  // The benchmark's own time is the library's.
  void endIteration() {
    state_.SetIterationTime(iterationLibrary_);
    outcome_.library += iterationLibrary_;
    outcome_.raw += iterationRaw_;
    iterationLibrary_ = iterationRaw_ = 0.0;
    ++iterations_;
  }

  void finish() {
    if (iterations_ == 0) return;
    outcome_.library /= static_cast<double>(iterations_);
    outcome_.raw /= static_cast<double>(iterations_);
    state_.counters["library_ms"] = outcome_.library * 1e3;
    state_.counters["raw_ms"] = outcome_.raw * 1e3;
    state_.counters["ratio"] = outcome_.library / outcome_.raw;
    outcomes.push_back(outcome_);
  }

 private:
  template <class Road>
  static double timed(Road& road) {
    const Clock::time_point start = Clock::now();
    road();
    return std::chrono::duration<double>(Clock::now() - start).count();
  }

  benchmark::State& state_;
  Outcome outcome_;
  double iterationLibrary_ = 0.0;
  double iterationRaw_ = 0.0;
  int calls_ = 0;
  int iterations_ = 0;
};

// Sample data: computed results at full precision in half of the double
// columns, short decimals in the other half, short texts.
void fillSample(Csr_PsmSloshingDAO& record, std::size_t row, std::int64_t sections) {
  std::size_t column = 0;
  for (const RawField& field : sloshingFields()) {
    switch (field.kind) {
      case RawField::kInteger: record.*field.integer = static_cast<int>((row * 31 + column * 7) % 100000); break;
      case RawField::kDouble:
        record.*field.real = column % 2 == 0
                                 ? static_cast<double>(row + 1) / static_cast<double>(column + 3)
                                 : static_cast<double>(row % 4000) * 0.25 + static_cast<double>(column);
        break;
      case RawField::kText: record.*field.text = "T" + std::to_string(row % 1000) + "x" + std::to_string(column); break;
      case RawField::kName: record.name = "PSM-" + std::to_string(row); break;
    }
    ++column;
  }
  record.SectionID = static_cast<int>(row % static_cast<std::size_t>(sections)) + 1;
  record.OwnerType = 0;
}

struct Samples {
  std::vector<std::unique_ptr<Csr_PsmSloshingDAO>> owned;
  std::vector<Csr_PsmSloshingDAO*> records;
};

Samples makeSamples(std::int64_t count, std::int64_t sections) {
  Samples samples;
  for (std::size_t row = 0; row < static_cast<std::size_t>(count); ++row) {
    samples.owned.push_back(std::make_unique<Csr_PsmSloshingDAO>());
    fillSample(*samples.owned.back(), row, sections);
    samples.records.push_back(samples.owned.back().get());
  }
  return samples;
}

bool sameRecord(const Csr_PsmSloshingDAO& a, const Csr_PsmSloshingDAO& b) {
  if (a.id != b.id || a.name != b.name) return false;
  for (const RawField& field : sloshingFields()) {
    switch (field.kind) {
      case RawField::kInteger: if (a.*field.integer != b.*field.integer) return false; break;
      case RawField::kDouble: if (a.*field.real != b.*field.real) return false; break;
      case RawField::kText: if (a.*field.text != b.*field.text) return false; break;
      case RawField::kName: break;
    }
  }
  return true;
}

void expectSame(const Found& library, const Found& raw) {
  expect(library.size() == raw.size(), "the roads found " + std::to_string(library.size()) + " and " +
                                           std::to_string(raw.size()) + " records");
  expect(std::equal(library.begin(), library.end(), raw.begin(),
                    [](const auto* a, const auto* b) { return sameRecord(*a, *b); }),
         "the roads found different records");
}

void release(Found& found) {
  for (Csr_PsmSloshingDAO* record : found) delete record;
  found.clear();
}

// A work file holding `rows` sample rows, made the library's work database.
std::string readFile(std::int64_t rows, std::int64_t sections) {
  world->useAsWorkDatabase("");
  const std::string path = world->newWorkFile("read.QRTP");
  const Samples samples = makeSamples(rows, sections);
  RawDatabase(path).insert(samples.records, true);
  world->useAsWorkDatabase(path);
  return path;
}

int iterationsFor(std::int64_t rows) {
  if (plan.smoke) return 1;
  return rows <= 10000 ? 5 : rows <= 100000 ? 2 : 1;
}

// Runs a case body, turning a failure into the benchmark's error.
template <class Body>
void guarded(benchmark::State& state, Body body) {
  try {
    world->restartLog();
    body();
  } catch (const std::exception& error) {
    anyFailed = true;
    state.SkipWithError(error.what());
  }
}

void BulkSave(benchmark::State& state) {
  guarded(state, [&] {
    const std::int64_t rows = state.range(0);
    const Samples samples = makeSamples(rows, std::max<std::int64_t>(rows / 100, 1));
    Comparison comparison(state, {"bulk save: save(1) + updateCommit", std::to_string(rows), 0, 0, 2.0, true, rows});
    for (auto _ : state) {
      world->useAsWorkDatabase("");
      world->useAsWorkDatabase(world->newWorkFile("library.QRTP"));
      RawDatabase raw(world->newWorkFile("raw.QRTP"));
      int refused = 0;
      ResultMsg committed;
      std::vector<std::int64_t> rawIds;
      comparison.run(
          [&] {
            for (Csr_PsmSloshingDAO* record : samples.records) refused += record->save(1).code != 0;
            committed = MarvaneNew::updateCommit();
          },
          [&] { rawIds = raw.insert(samples.records, true); });
      comparison.endIteration();
      expect(refused == 0 && committed.code == 0, "the library refused a save: " + committed.message);
      expect(DAO::returnMsgToVId(committed.message).size() == samples.records.size() &&
                 rawIds.size() == samples.records.size(),
             "a road did not insert every record");
    }
    comparison.finish();
  });
}

void FindAll(benchmark::State& state) {
  guarded(state, [&] {
    const std::int64_t rows = state.range(0);
    RawDatabase raw(readFile(rows, std::max<std::int64_t>(rows / 100, 1)));
    Comparison comparison(state, {"FindAll", std::to_string(rows), 0, 0, 2.0, true, rows});
    for (auto _ : state) {
      Found library;
      Found direct;
      ResultMsg result;
      comparison.run([&] { result = Csr_PsmSloshingDAO::FindAll(library); }, [&] { raw.selectAll(direct); });
      comparison.endIteration();
      expect(result.code == 0, "FindAll failed: " + result.message);
      expect(library.size() == static_cast<std::size_t>(rows), "FindAll missed rows");
      expectSame(library, direct);
      release(library);
      release(direct);
    }
    comparison.finish();
  });
}

void FindByID(benchmark::State& state) {
  guarded(state, [&] {
    const std::int64_t rows = state.range(0);
    RawDatabase raw(readFile(rows, std::max<std::int64_t>(rows / 100, 1)));
    std::mt19937 random(8);
    std::uniform_int_distribution<int> anyId(1, static_cast<int>(rows));
    std::vector<int> ids(static_cast<std::size_t>(state.range(1)));
    for (int& id : ids) id = anyId(random);
    Comparison comparison(state, {"FindByID (random ids)", std::to_string(ids.size()) + " of " + std::to_string(rows),
                                  0, 0, 3.0, false, rows});
    for (auto _ : state) {
      Found library;
      Found direct;
      int missed = 0;
      comparison.run(
          [&] {
            for (int id : ids) {
              Csr_PsmSloshingDAO* record = nullptr;
              missed += Csr_PsmSloshingDAO::FindByID(id, record).code != 0 || !record;
              if (record) library.push_back(record);
            }
          },
          [&] {
            for (int id : ids) raw.selectById(id, direct);
          });
      comparison.endIteration();
      expect(missed == 0, "FindByID missed an id");
      expectSame(library, direct);
      release(library);
      release(direct);
    }
    comparison.finish();
  });
}

void FindBySectionID(benchmark::State& state) {
  guarded(state, [&] {
    const std::int64_t rows = state.range(0);
    const std::int64_t sections = state.range(1);
    RawDatabase raw(readFile(rows, sections));
    Comparison comparison(state, {"FindBySectionID (every section)",
                                  std::to_string(sections) + " x " + std::to_string(rows / sections), 0, 0, 0.0,
                                  false, rows});
    for (auto _ : state) {
      Found library;
      Found direct;
      int failed = 0;
      comparison.run(
          [&] {
            for (int section = 1; section <= sections; ++section) {
              failed += Csr_PsmSloshingDAO::FindBySectionID(section, library).code != 0;
            }
          },
          [&] {
            for (int section = 1; section <= sections; ++section) raw.selectByOwner(section, 0, direct);
          });
      comparison.endIteration();
      expect(failed == 0 && library.size() == static_cast<std::size_t>(rows), "FindBySectionID missed rows");
      expectSame(library, direct);
      release(library);
      release(direct);
    }
    comparison.finish();
  });
}

// Each save commits, and so syncs, on its own; the roads take turns record
// by record so that both see the same disk.
void ImmediateSave(benchmark::State& state) {
  guarded(state, [&] {
    const std::int64_t count = state.range(0);
    const Samples samples = makeSamples(count, 10);
    Comparison comparison(state, {"immediate save: save(0) each", std::to_string(count), 0, 0, 1.2, false, count});
    for (auto _ : state) {
      world->useAsWorkDatabase("");
      world->useAsWorkDatabase(world->newWorkFile("library.QRTP"));
      RawDatabase raw(world->newWorkFile("raw.QRTP"));
      int refused = 0;
      std::int64_t rawId = 0;
      for (Csr_PsmSloshingDAO* record : samples.records) {
        record->id = -1;
        comparison.run([&] { refused += record->save(0).code != 0; },
                       [&] { rawId = raw.insert({record}, false).front(); });
        expect(record->id == rawId, "the roads gave the record different ids");
      }
      comparison.endIteration();
      expect(refused == 0, "the library refused a save");
    }
    comparison.finish();
  });
}

void DeferredUpdate(benchmark::State& state) {
  guarded(state, [&] {
    const std::int64_t rows = state.range(0);
    RawDatabase raw(readFile(rows, std::max<std::int64_t>(rows / 100, 1)));
    Found stored;
    expect(Csr_PsmSloshingDAO::FindAll(stored).code == 0, "cannot read the rows to update");
    const std::vector<Csr_PsmSloshingDAO*> records(stored.begin(), stored.end());
    Comparison comparison(state, {"deferred update: save(1) + updateCommit", std::to_string(rows), 0, 0, 0.0, true,
                                  rows});
    int round = 0;
    // Each road writes values the file does not hold yet: SQLite leaves a
    // page that an update would not change unwritten, and the road that came
    // second would otherwise find its work done.
    const auto changeRecords = [&](Road) {
      ++round;
      for (Csr_PsmSloshingDAO* record : records) {
        record->Psloshmax += 1.0;
        record->TankName = "COT-" + std::to_string(round);
      }
    };
    for (auto _ : state) {
      int refused = 0;
      ResultMsg committed;
      comparison.run(
          [&] {
            for (Csr_PsmSloshingDAO* record : records) refused += record->save(1).code != 0;
            committed = MarvaneNew::updateCommit();
          },
          [&] { raw.update(records); }, changeRecords);
      comparison.endIteration();
      expect(refused == 0 && committed.code == 0, "the library refused an update: " + committed.message);
    }
    release(stored);
    comparison.finish();
  });
}

template <class Function>
void add(const char* name, Function function, const std::vector<std::int64_t>& arguments, int iterations) {
  benchmark::RegisterBenchmark(name, function)
      ->Args(arguments)
      ->Iterations(iterations)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
}

}  // namespace

BenchPlan fullPlan() {
  BenchPlan full;
  full.bulkRows = {10000, 100000, 1000000};
  full.lookupRows = 100000;
  full.lookups = 20000;
  full.finderRows = 10000;
  full.sections = 100;
  full.immediateSaves = 100;
  return full;
}

BenchPlan smokePlan() {
  BenchPlan smoke;
  smoke.bulkRows = {200};
  smoke.lookupRows = 200;
  smoke.lookups = 50;
  smoke.finderRows = 200;
  smoke.sections = 10;
  smoke.immediateSaves = 5;
  smoke.smoke = true;
  return smoke;
}

void registerCases(BenchWorld& benchWorld, const BenchPlan& benchPlan) {
  world = &benchWorld;
  plan = benchPlan;
  checkFieldsAgainstLibrary();
  for (std::int64_t rows : plan.bulkRows) add("BulkSave", BulkSave, {rows}, iterationsFor(rows));
  for (std::int64_t rows : plan.bulkRows) add("FindAll", FindAll, {rows}, iterationsFor(rows));
  for (std::int64_t rows : plan.bulkRows) add("DeferredUpdate", DeferredUpdate, {rows}, iterationsFor(rows));
  add("FindByID", FindByID, {plan.lookupRows, plan.lookups}, plan.smoke ? 1 : 3);
  add("FindBySectionID", FindBySectionID, {plan.finderRows, plan.sections}, plan.smoke ? 1 : 3);
  add("ImmediateSave", ImmediateSave, {plan.immediateSaves}, plan.smoke ? 1 : 3);
}

bool printComparison() {
  std::printf("\n%-42s %16s %12s %12s %7s %7s\n", "case", "rows", "library ms", "raw ms", "ratio", "target");
  for (const Outcome& outcome : outcomes) {
    char target[16] = "-";
    if (outcome.target > 0) std::snprintf(target, sizeof target, "<= %.1f", outcome.target);
    std::printf("%-42s %16s %12.2f %12.2f %7.2f %7s\n", outcome.caseName.c_str(), outcome.size.c_str(),
                outcome.library * 1e3, outcome.raw * 1e3, outcome.library / outcome.raw, target);
  }
  // Growth of the library's time per bulk case from one size to the next.
  for (const Outcome& larger : outcomes) {
    for (const Outcome& smaller : outcomes) {
      if (!larger.bulk || smaller.caseName != larger.caseName || smaller.rows * 10 != larger.rows) continue;
      std::printf("%-42s %16s  library x%.1f, raw x%.1f for 10x the rows\n", larger.caseName.c_str(),
                  (smaller.size + " -> " + larger.size).c_str(), larger.library / smaller.library,
                  larger.raw / smaller.raw);
    }
  }
  return !anyFailed;
}

}  // namespace MarvaneSpace
