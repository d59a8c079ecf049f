/*
 * Times the same database work done by the library, by SQLiteCpp and by raw SQLite, and checks
 * that the roads agree. registerCases stores the world and the plan in globals, which the case
 * bodies read when Google Benchmark later runs them. Each case feeds its roads to a Comparison,
 * which adds up their times and, at finish(), appends an averaged row to outcomes. printComparison
 * turns those rows into the table, so it has to come after the run. A std::exception inside a case
 * is caught by guarded, and that case adds no row.
 */
#include "Cases.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>

#include "BenchWorld.h"
#include "RawSloshing.h"
#include "Samples.h"
#include "SqliteCppSloshing.h"
#include "core/MarvaneNew.h"

namespace MarvaneSpace {
namespace {

using Clock = std::chrono::steady_clock;

BenchWorld* world = nullptr;
BenchPlan plan;

// The roads of a case. SQLiteCpp's road without copies binds texts with
// bindNoCopy; it differs from the copying road only where a case binds texts.
enum Road : std::size_t { kLibrary, kSqliteCpp, kSqliteCppNoCopy, kRaw, kRoads };
const char* const kRoadCounters[kRoads] = {"library_ms", "sqlitecpp_ms", "sqlitecpp_nocopy_ms", "raw_ms"};

// Seconds of each road; 0 for a road the case does not take.
using Times = std::array<double, kRoads>;

// One line of the closing table: seconds per iteration of each road.
struct Outcome {
  Outcome(std::string name, std::string rowsText, double targetRatio, bool bulkCase, std::int64_t rowCount)
      : caseName(std::move(name)), size(std::move(rowsText)), target(targetRatio), bulk(bulkCase), rows(rowCount) {}

  std::string caseName;
  std::string size;
  Times seconds{};
  double target;  // 0: no target
  bool bulk;
  std::int64_t rows;
};
std::vector<Outcome> outcomes;
// Never cleared: one failed case makes printComparison return false for the whole run.
bool anyFailed = false;

// A road of a case and its work.
struct Taken {
  Road road;
  std::function<void()> body;
};

// Times the roads of a case over the iterations of one benchmark, changing
// which runs first at every call so that none always finds the warmer cache.
class Comparison {
 public:
  Comparison(benchmark::State& state, Outcome outcome) : state_(state), outcome_(std::move(outcome)) {}

  // `prepare(road)` runs untimed before each road.
  void run(const std::vector<Taken>& roads, const std::function<void(Road)>& prepare = [](Road) {}) {
    // The starting road moves on by one per call and the others follow in circular order. With
    // three roads the first call runs 0, 1, 2, the second 1, 2, 0 and the third 2, 0, 1.
    const std::size_t first = calls_++ % roads.size();
    for (std::size_t i = 0; i < roads.size(); ++i) {
      const Taken& taken = roads[(first + i) % roads.size()];
      prepare(taken.road);
      const Clock::time_point start = Clock::now();
      taken.body();
      // Added, not assigned, because ImmediateSave calls run once per record within one iteration.
      // The index is the road's enum value, not its place in the list, so a case may leave roads
      // out.
      iteration_[taken.road] += std::chrono::duration<double>(Clock::now() - start).count();
    }
  }

  // The benchmark's own time is the library's.
  void endIteration() {
    // The cases are registered with UseManualTime, so the benchmark takes its time from this call,
    // which has to be made once in each iteration.
    state_.SetIterationTime(iteration_[kLibrary]);
    for (std::size_t road = 0; road < kRoads; ++road) outcome_.seconds[road] += iteration_[road];
    iteration_ = {};
    ++iterations_;
  }

  void finish() {
    if (iterations_ == 0) return;
    for (std::size_t road = 0; road < kRoads; ++road) {
      outcome_.seconds[road] /= static_cast<double>(iterations_);
      // A road the case did not take stays at 0 and gets no counter. Seconds become milliseconds:
      // 0.25 s is reported as 250.
      if (outcome_.seconds[road] > 0) state_.counters[kRoadCounters[road]] = outcome_.seconds[road] * 1e3;
    }
    outcomes.push_back(outcome_);
  }

 private:
  benchmark::State& state_;
  Outcome outcome_;
  Times iteration_{};
  std::size_t calls_ = 0;
  int iterations_ = 0;
};

// Larger tables get fewer iterations: 10000 rows give 5, 100000 give 2 and 1000000 gives 1.
int iterationsFor(std::int64_t rows) {
  if (plan.smoke) return 1;
  return rows <= 10000 ? 5 : rows <= 100000 ? 2 : 1;
}

// About 100 rows to a section, and at least one section: 10000 rows give 100 sections, 50 rows
// give 1 instead of 0.
std::int64_t sectionsFor(std::int64_t rows) { return std::max<std::int64_t>(rows / 100, 1); }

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

// The other roads' connections to one file, which the library has as its
// work database.
struct Readers {
  explicit Readers(const std::string& path)
      : raw(path), sqliteCpp(path, TextBinding::kCopy), sqliteCppNoCopy(path, TextBinding::kNoCopy) {}
  RawDatabase raw;
  SqliteCppDatabase sqliteCpp;
  SqliteCppDatabase sqliteCppNoCopy;
};

// Runs a read case: `library(found)`, `sqliteCpp(found)` and `raw(found)`
// each fill their own list, which must then hold the same records.
template <class Library, class SqliteCpp, class Raw>
void compareReads(Comparison& comparison, std::size_t expected, Library library, SqliteCpp sqliteCpp, Raw raw) {
  Found byLibrary;
  Found bySqliteCpp;
  Found byRaw;
  bool failed = false;
  comparison.run({{kLibrary, [&] { failed = !library(byLibrary); }},
                  {kSqliteCpp, [&] { sqliteCpp(bySqliteCpp); }},
                  {kRaw, [&] { raw(byRaw); }}});
  comparison.endIteration();
  // The checks come after the timing, so their cost falls on no road. Only the library's count is
  // tested against expected; the other two follow from it, as the library must match raw SQLite
  // and SQLiteCpp must match raw SQLite too.
  expect(!failed, "a finder of the library failed");
  expect(byLibrary.size() == expected, "the library missed rows");
  expectSame(byLibrary, byRaw, "the library and raw SQLite");
  expectSame(bySqliteCpp, byRaw, "SQLiteCpp and raw SQLite");
  release(byLibrary);
  release(bySqliteCpp);
  release(byRaw);
}

void BulkSave(benchmark::State& state) {
  guarded(state, [&] {
    const std::int64_t rows = state.range(0);
    const Samples samples = makeSamples(rows, sectionsFor(rows));
    Comparison comparison(state, {"bulk save: save(1) + updateCommit", std::to_string(rows), 2.0, true, rows});
    for (auto _ : state) {
      // Closes the previous iteration's work database first, because newWorkFile then deletes
      // library.QRTP and creates it afresh. The other files need no such step: their connections
      // are locals of the loop body and are gone by then.
      world->useAsWorkDatabase("");
      world->useAsWorkDatabase(world->newWorkFile("library.QRTP"));
      SqliteCppDatabase sqliteCpp(world->newWorkFile("sqlitecpp.QRTP"), TextBinding::kCopy);
      SqliteCppDatabase sqliteCppNoCopy(world->newWorkFile("sqlitecpp-nocopy.QRTP"), TextBinding::kNoCopy);
      RawDatabase raw(world->newWorkFile("raw.QRTP"));
      int refused = 0;
      ResultMsg committed;
      std::vector<std::int64_t> sqliteCppIds;
      std::vector<std::int64_t> sqliteCppNoCopyIds;
      std::vector<std::int64_t> rawIds;
      comparison.run({{kLibrary,
                       [&] {
                         // save(1) leaves the write to updateCommit, so the timed work is the
                         // whole batch with its commit. Each refusal adds 1 and the loop goes on.
                         for (Csr_PsmSloshingDAO* record : samples.records) refused += record->save(1).code != 0;
                         committed = MarvaneNew::updateCommit();
                       }},
                      {kSqliteCpp, [&] { sqliteCppIds = sqliteCpp.insert(samples.records, true); }},
                      {kSqliteCppNoCopy, [&] { sqliteCppNoCopyIds = sqliteCppNoCopy.insert(samples.records, true); }},
                      {kRaw, [&] { rawIds = raw.insert(samples.records, true); }}});
      comparison.endIteration();
      expect(refused == 0 && committed.code == 0, "the library refused a save: " + committed.message);
      // The library returns the ids of the committed rows as text in the message; they are parsed
      // here, outside the timed part, and counted against the records.
      expect(DAO::returnMsgToVId(committed.message).size() == samples.records.size() &&
                 sqliteCppIds.size() == samples.records.size() &&
                 sqliteCppNoCopyIds.size() == samples.records.size() && rawIds.size() == samples.records.size(),
             "a road did not insert every record");
    }
    comparison.finish();
  });
}

void FindAll(benchmark::State& state) {
  guarded(state, [&] {
    const std::int64_t rows = state.range(0);
    Readers readers(readFile(*world, rows, sectionsFor(rows)));
    Comparison comparison(state, {"FindAll", std::to_string(rows), 2.0, true, rows});
    for (auto _ : state) {
      compareReads(
          comparison, static_cast<std::size_t>(rows),
          [](Found& found) { return Csr_PsmSloshingDAO::FindAll(found).code == 0; },
          [&](Found& found) { readers.sqliteCpp.selectAll(found); }, [&](Found& found) { readers.raw.selectAll(found); });
    }
    comparison.finish();
  });
}

void FindByID(benchmark::State& state) {
  guarded(state, [&] {
    const std::int64_t rows = state.range(0);
    Readers readers(readFile(*world, rows, sectionsFor(rows)));
    // The seed is fixed, so repeated runs look up the same ids. They are drawn from 1 to rows and
    // may repeat; a repeated id is read and listed again, which is why the expected count is
    // ids.size() and not the number of distinct ids.
    std::mt19937 random(8);
    std::uniform_int_distribution<int> anyId(1, static_cast<int>(rows));
    std::vector<int> ids(static_cast<std::size_t>(state.range(1)));
    for (int& id : ids) id = anyId(random);
    Comparison comparison(state, {"FindByID (random ids)", std::to_string(ids.size()) + " of " + std::to_string(rows),
                                  3.0, false, rows});
    for (auto _ : state) {
      compareReads(
          comparison, ids.size(),
          [&](Found& found) {
            bool all = true;
            for (int id : ids) {
              Csr_PsmSloshingDAO* record = nullptr;
              // The call stands first in the chain so that it runs for each id; with all in front,
              // the first miss would stop further lookups and shorten the timed work.
              all = Csr_PsmSloshingDAO::FindByID(id, record).code == 0 && record && all;
              if (record) found.push_back(record);
            }
            return all;
          },
          [&](Found& found) {
            for (int id : ids) readers.sqliteCpp.selectById(id, found);
          },
          [&](Found& found) {
            for (int id : ids) readers.raw.selectById(id, found);
          });
    }
    comparison.finish();
  });
}

void FindBySectionID(benchmark::State& state) {
  guarded(state, [&] {
    const std::int64_t rows = state.range(0);
    const std::int64_t sections = state.range(1);
    Readers readers(readFile(*world, rows, sections));
    Comparison comparison(state, {"FindBySectionID (every section)",
                                  std::to_string(sections) + " x " + std::to_string(rows / sections), 0.0, false,
                                  rows});
    for (auto _ : state) {
      compareReads(
          comparison, static_cast<std::size_t>(rows),
          [&](Found& found) {
            bool all = true;
            // Sections are numbered from 1 and together own every row, so the lists add up to
            // rows. With 10000 rows and 100 sections that is 100 finder calls of about 100 rows
            // each.
            for (int section = 1; section <= sections; ++section) {
              all = Csr_PsmSloshingDAO::FindBySectionID(section, found).code == 0 && all;
            }
            return all;
          },
          [&](Found& found) {
            // Owner kind 0 has to select the same rows as FindBySectionID, or the comparison of
            // the lists fails.
            for (int section = 1; section <= sections; ++section) readers.sqliteCpp.selectByOwner(section, 0, found);
          },
          [&](Found& found) {
            for (int section = 1; section <= sections; ++section) readers.raw.selectByOwner(section, 0, found);
          });
    }
    comparison.finish();
  });
}

// Each save commits, and so syncs, on its own; the roads take turns record
// by record so that all see the same disk.
void ImmediateSave(benchmark::State& state) {
  guarded(state, [&] {
    const std::int64_t count = state.range(0);
    const Samples samples = makeSamples(count, 10);
    Comparison comparison(state, {"immediate save: save(0) each", std::to_string(count), 1.2, false, count});
    for (auto _ : state) {
      world->useAsWorkDatabase("");
      world->useAsWorkDatabase(world->newWorkFile("library.QRTP"));
      SqliteCppDatabase sqliteCpp(world->newWorkFile("sqlitecpp.QRTP"), TextBinding::kCopy);
      SqliteCppDatabase sqliteCppNoCopy(world->newWorkFile("sqlitecpp-nocopy.QRTP"), TextBinding::kNoCopy);
      RawDatabase raw(world->newWorkFile("raw.QRTP"));
      int refused = 0;
      for (Csr_PsmSloshingDAO* record : samples.records) {
        // save(0) stores the new id in the record, and the check below reads it there. Every road
        // starts from an empty file, so an id left from the previous iteration would equal the new
        // one and hide a save that set nothing; -1 rules that out.
        record->id = -1;
        std::int64_t sqliteCppId = 0;
        std::int64_t sqliteCppNoCopyId = 0;
        std::int64_t rawId = 0;
        comparison.run({{kLibrary, [&] { refused += record->save(0).code != 0; }},
                        {kSqliteCpp, [&] { sqliteCppId = sqliteCpp.insert({record}, false).front(); }},
                        {kSqliteCppNoCopy, [&] { sqliteCppNoCopyId = sqliteCppNoCopy.insert({record}, false).front(); }},
                        {kRaw, [&] { rawId = raw.insert({record}, false).front(); }}});
        expect(record->id == rawId && sqliteCppId == rawId && sqliteCppNoCopyId == rawId,
               "the roads gave the record different ids");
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
    Readers readers(readFile(*world, rows, sectionsFor(rows)));
    Found stored;
    expect(Csr_PsmSloshingDAO::FindAll(stored).code == 0, "cannot read the rows to update");
    // Copies the pointers only; stored still holds the records and release(stored) frees them
    // after the last round, so records must not be used beyond that.
    const std::vector<Csr_PsmSloshingDAO*> records(stored.begin(), stored.end());
    Comparison comparison(state, {"deferred update: save(1) + updateCommit", std::to_string(rows), 0.0, true, rows});
    int round = 0;
    // Each road writes values the file does not hold yet: SQLite leaves a
    // page that an update would not change unwritten, and a road that came
    // later would otherwise find its work done.
    const auto changeRecords = [&](Road) {
      // Passed as prepare, so it runs untimed before each road. With four roads the first
      // iteration writes COT-1 to COT-4 and the second COT-5 to COT-8.
      ++round;
      for (Csr_PsmSloshingDAO* record : records) {
        record->Psloshmax += 1.0;
        record->TankName = "COT-" + std::to_string(round);
      }
    };
    for (auto _ : state) {
      int refused = 0;
      ResultMsg committed;
      comparison.run({{kLibrary,
                       [&] {
                         // The records carry the ids they were read with, so here save(1) queues
                         // an update, not an insert as in BulkSave.
                         for (Csr_PsmSloshingDAO* record : records) refused += record->save(1).code != 0;
                         committed = MarvaneNew::updateCommit();
                       }},
                      {kSqliteCpp, [&] { readers.sqliteCpp.update(records); }},
                      {kSqliteCppNoCopy, [&] { readers.sqliteCppNoCopy.update(records); }},
                      {kRaw, [&] { readers.raw.update(records); }}},
                     changeRecords);
      comparison.endIteration();
      expect(refused == 0 && committed.code == 0, "the library refused an update: " + committed.message);
    }
    release(stored);
    comparison.finish();
  });
}

// The arguments reach the case as state.range(0) and state.range(1) in the order given. The
// iteration count is fixed, so Google Benchmark does not choose one itself.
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
  // Each size is ten times the one before, which is what printComparison looks for when it prints
  // growth lines: three sizes give two lines per bulk case.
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
  // The globals are set first: iterationsFor reads plan during registration, and the cases use
  // world without a null check.
  world = &benchWorld;
  plan = benchPlan;
  // Throws before anything is registered when the raw column list does not match the library's, as
  // the roads would then do different work.
  checkFieldsAgainstLibrary();
  for (std::int64_t rows : plan.bulkRows) add("BulkSave", BulkSave, {rows}, iterationsFor(rows));
  for (std::int64_t rows : plan.bulkRows) add("FindAll", FindAll, {rows}, iterationsFor(rows));
  for (std::int64_t rows : plan.bulkRows) add("DeferredUpdate", DeferredUpdate, {rows}, iterationsFor(rows));
  add("FindByID", FindByID, {plan.lookupRows, plan.lookups}, plan.smoke ? 1 : 3);
  add("FindBySectionID", FindBySectionID, {plan.finderRows, plan.sections}, plan.smoke ? 1 : 3);
  add("ImmediateSave", ImmediateSave, {plan.immediateSaves}, plan.smoke ? 1 : 3);
}

bool printComparison() {
  std::printf("\n%-42s %16s %11s %13s %13s %9s %8s %8s %8s %7s\n", "case", "rows", "library ms", "SQLiteCpp ms",
              "nocopy ms", "raw ms", "lib/raw", "cpp/raw", "nocp/raw", "target");
  for (const Outcome& outcome : outcomes) {
    const Times& seconds = outcome.seconds;
    char target[16] = "-";
    if (outcome.target > 0) std::snprintf(target, sizeof target, "<= %.1f", outcome.target);
    // A case that binds no text runs one SQLiteCpp road.
    char noCopy[16] = "-";
    char noCopyRatio[16] = "-";
    if (seconds[kSqliteCppNoCopy] > 0) {
      std::snprintf(noCopy, sizeof noCopy, "%.2f", seconds[kSqliteCppNoCopy] * 1e3);
      std::snprintf(noCopyRatio, sizeof noCopyRatio, "%.2f", seconds[kSqliteCppNoCopy] / seconds[kRaw]);
    }
    std::printf("%-42s %16s %11.2f %13.2f %13s %9.2f %8.2f %8.2f %8s %7s\n", outcome.caseName.c_str(),
                outcome.size.c_str(), seconds[kLibrary] * 1e3, seconds[kSqliteCpp] * 1e3, noCopy, seconds[kRaw] * 1e3,
                seconds[kLibrary] / seconds[kRaw], seconds[kSqliteCpp] / seconds[kRaw], noCopyRatio, target);
  }
  // Growth of the library's time per bulk case from one size to the next.
  for (const Outcome& larger : outcomes) {
    for (const Outcome& smaller : outcomes) {
      // Pairs a bulk row with the row of the same case at a tenth of its size, so 100000 pairs
      // with 10000 but 1000000 does not. A printed factor of 10.0 means that time grew in step
      // with the rows; more means it grew faster.
      if (!larger.bulk || smaller.caseName != larger.caseName || smaller.rows * 10 != larger.rows) continue;
      std::printf("%-42s %16s  library x%.1f, SQLiteCpp x%.1f, raw x%.1f for 10x the rows\n", larger.caseName.c_str(),
                  (smaller.size + " -> " + larger.size).c_str(), larger.seconds[kLibrary] / smaller.seconds[kLibrary],
                  larger.seconds[kSqliteCpp] / smaller.seconds[kSqliteCpp], larger.seconds[kRaw] / smaller.seconds[kRaw]);
    }
  }
  return !anyFailed;
}

}  // namespace MarvaneSpace
