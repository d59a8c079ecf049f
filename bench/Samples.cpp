/*
 * Builds repeatable sample records, stores them in a new work file and checks that two result
 * lists agree. makeSamples derives each record from its row number and the section count, and
 * readFile inserts such records through the raw connection. The checks report a mismatch by
 * throwing through expect.
 */
#include "Samples.h"

#include <algorithm>
#include <stdexcept>

#include "BenchWorld.h"
#include "RawSloshing.h"

namespace MarvaneSpace {
namespace {

void fillSample(Csr_PsmSloshingDAO& record, std::size_t row, std::int64_t sections) {
  std::size_t column = 0;
  for (const RawField& field : sloshingFields()) {
    switch (field.kind) {
      case RawField::kInteger: record.*field.integer = static_cast<int>((row * 31 + column * 7) % 100000); break;
      case RawField::kDouble:
        // Even columns get quotients, such as 1 / 5 for row 0, column 2; odd ones get exact
        // quarters, so row 5, column 3 gives 1.25 + 3 = 4.25.
        record.*field.real = column % 2 == 0
                                 ? static_cast<double>(row + 1) / static_cast<double>(column + 3)
                                 : static_cast<double>(row % 4000) * 0.25 + static_cast<double>(column);
        break;
      case RawField::kText: record.*field.text = "T" + std::to_string(row % 1000) + "x" + std::to_string(column); break;
      case RawField::kName: record.name = "PSM-" + std::to_string(row); break;
    }
    ++column;
  }
  // Set after the loop so that these values stand: with 3 sections, row 7 gets 7 % 3 + 1 = 2.
  // `sections` is a divisor and must not be zero.
  record.SectionID = static_cast<int>(row % static_cast<std::size_t>(sections)) + 1;
  record.OwnerType = 0;
}

bool sameRecord(const Csr_PsmSloshingDAO& a, const Csr_PsmSloshingDAO& b) {
  if (a.id != b.id || a.name != b.name) return false;
  for (const RawField& field : sloshingFields()) {
    switch (field.kind) {
      case RawField::kInteger: if (a.*field.integer != b.*field.integer) return false; break;
      // Compared without tolerance, so a road that rounds a double fails.
      case RawField::kDouble: if (a.*field.real != b.*field.real) return false; break;
      case RawField::kText: if (a.*field.text != b.*field.text) return false; break;
      case RawField::kName: break;
    }
  }
  return true;
}

}  // namespace

Samples makeSamples(std::int64_t count, std::int64_t sections) {
  Samples samples;
  for (std::size_t row = 0; row < static_cast<std::size_t>(count); ++row) {
    samples.owned.push_back(std::make_unique<Csr_PsmSloshingDAO>());
    fillSample(*samples.owned.back(), row, sections);
    samples.records.push_back(samples.owned.back().get());
  }
  return samples;
}

void expect(bool holds, const std::string& what) {
  if (!holds) throw std::runtime_error(what);
}

void expectSame(const Found& one, const Found& other, const char* roads) {
  // Sizes go first, since std::equal below walks `other` without checking its end.
  expect(one.size() == other.size(), std::string(roads) + " found " + std::to_string(one.size()) + " and " +
                                          std::to_string(other.size()) + " records");
  expect(std::equal(one.begin(), one.end(), other.begin(),
                    [](const auto* a, const auto* b) { return sameRecord(*a, *b); }),
         std::string(roads) + " found different records");
}

// Only for lists that own their records; Samples::records point into `owned`, which deletes them
// itself.
void release(Found& found) {
  for (Csr_PsmSloshingDAO* record : found) delete record;
  found.clear();
}

std::string readFile(BenchWorld& world, std::int64_t rows, std::int64_t sections) {
  world.useAsWorkDatabase("");
  const std::string path = world.newWorkFile("read.QRTP");
  const Samples samples = makeSamples(rows, sections);
  // The temporary connection is destroyed at the end of this statement, before the library turns
  // to the file.
  RawDatabase(path).insert(samples.records, true);
  world.useAsWorkDatabase(path);
  return path;
}

}  // namespace MarvaneSpace
