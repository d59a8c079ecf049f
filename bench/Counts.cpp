/*
 * Runs insert, read, update and lookup work once per road under callgrind, so that the roads can
 * be compared by instruction counts instead of times. Each road first does a small batch of the
 * same work uncounted, then the real batch inside counted, which dumps the result under its own
 * label. countRoads is the entry: it checks the column list and the row count the helpers rely on,
 * then counts inserts on new files and the rest on one stored file. Rows read back are compared
 * outside the counted parts.
 */
#include "Counts.h"

#include <valgrind/callgrind.h>

#include <random>
#include <string>

#include "BenchWorld.h"
#include "RawSloshing.h"
#include "Samples.h"
#include "SqliteCppSloshing.h"
#include "core/MarvaneNew.h"

namespace MarvaneSpace {
namespace {

constexpr std::int64_t kWarmUp = 20;

template <class Body>
void counted(const char* caseName, const char* road, std::int64_t rows, Body body) {
  const std::string label = std::string(caseName) + " " + road + " " + std::to_string(rows);
  // The toggle flips the state instead of setting it, so collection has to be off on entry, as
  // under callgrind's --collect-atstart=no. The label is built before it and so is not counted.
  // The dump also resets the counters, so each dump holds a single road.
  CALLGRIND_TOGGLE_COLLECT;
  body();
  CALLGRIND_TOGGLE_COLLECT;
  CALLGRIND_DUMP_STATS_AT(label.c_str());
}

// count must not exceed records.size(), as the end iterator is computed without a check;
// countRoads ensures this for kWarmUp.
std::vector<Csr_PsmSloshingDAO*> firstOf(const std::vector<Csr_PsmSloshingDAO*>& records, std::int64_t count) {
  return {records.begin(), records.begin() + count};
}

void librarySaves(const std::vector<Csr_PsmSloshingDAO*>& records) {
  ResultMsg refused;
  for (Csr_PsmSloshingDAO* record : records) {
    const ResultMsg saved = record->save(1);
    // Only the first refusal is kept, and it is raised after the commit.
    if (saved.code != 0 && refused.code == 0) refused = saved;
  }
  const ResultMsg committed = MarvaneNew::updateCommit();
  expect(refused.code == 0, "the library refused a save: " + refused.message);
  expect(committed.code == 0, "the library's commit failed: " + committed.message);
}

// Checked once at the end: a message made per call would be counted as the library's.
void libraryLookups(const std::vector<int>& ids, Found& found) {
  bool all = true;
  for (int id : ids) {
    Csr_PsmSloshingDAO* record = nullptr;
    all = Csr_PsmSloshingDAO::FindByID(id, record).code == 0 && record && all;
    if (record) found.push_back(record);
  }
  expect(all, "FindByID missed an id");
}

void countInserts(BenchWorld& world, std::int64_t rows) {
  const Samples warmUp = makeSamples(kWarmUp, 1);
  const Samples samples = makeSamples(rows, rows / 100 + 1);
  world.useAsWorkDatabase("");
  world.useAsWorkDatabase(world.newWorkFile("library.QRTP"));
  librarySaves(warmUp.records);
  counted("insert", "library", rows, [&] { librarySaves(samples.records); });
  // What each road stored, read back over a connection of its own.
  std::vector<Found> stored;
  const auto countInsert = [&](const char* road, auto opened) {
    const std::string path = world.newWorkFile(std::string(road) + ".QRTP");
    auto database = opened(path);
    database.insert(warmUp.records, true);
    counted("insert", road, rows, [&] { database.insert(samples.records, true); });
    // A second connection reads the file while database is still open, so it sees committed rows
    // only: the warm-up's 20 and the counted ones.
    RawDatabase(path).selectAll(stored.emplace_back());
  };
  countInsert("sqlitecpp", [](const std::string& path) { return SqliteCppDatabase(path, TextBinding::kCopy); });
  countInsert("sqlitecpp-nocopy",
              [](const std::string& path) { return SqliteCppDatabase(path, TextBinding::kNoCopy); });
  countInsert("raw", [](const std::string& path) { return RawDatabase(path); });
  // Index 0 is sqlitecpp, 1 sqlitecpp-nocopy and 2 raw, following the order of the countInsert
  // calls above.
  expectSame(stored[0], stored[2], "the inserts of SQLiteCpp and raw SQLite");
  expectSame(stored[1], stored[2], "the inserts of SQLiteCpp without copies and raw SQLite");
  for (Found& found : stored) release(found);
}

// Reads, updates and lookups on one file of `rows` rows.
void countOnStoredRows(BenchWorld& world, std::int64_t rows) {
  const std::string path = readFile(world, rows, rows / 100 + 1);
  SqliteCppDatabase sqliteCpp(path, TextBinding::kCopy);
  SqliteCppDatabase sqliteCppNoCopy(path, TextBinding::kNoCopy);
  RawDatabase raw(path);

  Found byLibrary, bySqliteCpp, byRaw;
  expect(Csr_PsmSloshingDAO::FindAll(byLibrary).code == 0, "FindAll failed");
  // The warm-up's rows are released before the counted read, so that the list compared below holds
  // the rows of that read alone.
  release(byLibrary);
  counted("read", "library", rows, [&] { Csr_PsmSloshingDAO::FindAll(byLibrary); });
  sqliteCpp.selectAll(bySqliteCpp);
  release(bySqliteCpp);
  counted("read", "sqlitecpp", rows, [&] { sqliteCpp.selectAll(bySqliteCpp); });
  raw.selectAll(byRaw);
  release(byRaw);
  counted("read", "raw", rows, [&] { raw.selectAll(byRaw); });
  expectSame(byLibrary, byRaw, "the library and raw SQLite");
  expectSame(bySqliteCpp, byRaw, "SQLiteCpp and raw SQLite");
  release(bySqliteCpp);
  release(byRaw);

  // Each road writes values the file does not hold yet, as in the timed case.
  const std::vector<Csr_PsmSloshingDAO*> records(byLibrary.begin(), byLibrary.end());
  int round = 0;
  const auto changeRecords = [&] {
    ++round;
    for (Csr_PsmSloshingDAO* record : records) {
      record->Psloshmax += 1.0;
      record->TankName = "COT-" + std::to_string(round);
    }
  };
  // The warm-up comes before the change. In the other order its 20 rows would already hold the new
  // values when the counted update reached them.
  librarySaves(firstOf(records, kWarmUp));
  changeRecords();
  counted("update", "library", rows, [&] { librarySaves(records); });
  const auto countUpdate = [&](const char* road, auto& database) {
    database.update(firstOf(records, kWarmUp));
    changeRecords();
    counted("update", road, rows, [&] { database.update(records); });
  };
  countUpdate("sqlitecpp", sqliteCpp);
  countUpdate("sqlitecpp-nocopy", sqliteCppNoCopy);
  countUpdate("raw", raw);
  // The updates used the records through pointers into this list, so it is released only here and
  // then reused for the lookups.
  release(byLibrary);

  std::mt19937 random(8);
  std::uniform_int_distribution<int> anyId(1, static_cast<int>(rows));
  std::vector<int> ids(static_cast<std::size_t>(rows));
  for (int& id : ids) id = anyId(random);
  const std::vector<int> warmUpIds(ids.begin(), ids.begin() + kWarmUp);
  libraryLookups(warmUpIds, byLibrary);
  release(byLibrary);
  counted("lookup", "library", rows, [&] { libraryLookups(ids, byLibrary); });
  for (int id : warmUpIds) sqliteCpp.selectById(id, bySqliteCpp);
  release(bySqliteCpp);
  counted("lookup", "sqlitecpp", rows, [&] {
    for (int id : ids) sqliteCpp.selectById(id, bySqliteCpp);
  });
  for (int id : warmUpIds) raw.selectById(id, byRaw);
  release(byRaw);
  counted("lookup", "raw", rows, [&] {
    for (int id : ids) raw.selectById(id, byRaw);
  });
  expectSame(byLibrary, byRaw, "the library and raw SQLite");
  expectSame(bySqliteCpp, byRaw, "SQLiteCpp and raw SQLite");
  release(byLibrary);
  release(bySqliteCpp);
  release(byRaw);
}

}  // namespace

void countRoads(BenchWorld& world, std::int64_t rows) {
  checkFieldsAgainstLibrary();
  // The helpers take the first kWarmUp entries from lists of rows entries. With kWarmUp at 20, 21
  // is the smallest count accepted.
  expect(rows > kWarmUp, "count over more than " + std::to_string(kWarmUp) + " rows");
  countInserts(world, rows);
  countOnStoredRows(world, rows);
}

}  // namespace MarvaneSpace
