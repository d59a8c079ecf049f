// Tank sloshing sections found by their keys, and a member rule tool carried
// through the map conversions.

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "MVNService/StringHelper.h"
#include "TestWorld.h"
#include "core/Mapper.h"
#include "rulecheck/Csr_Tank_Sloshing_SectionDAO.h"
#include "rulecheck/Csr_Tools_WeldsizeDAO.h"

namespace MarvaneSpace {
namespace {

using Sections = std::list<Csr_Tank_Sloshing_SectionDAO*>;

// Saves section records into a new work file and reads them back by tank id and by section id,
// with one table of cases driving both finders. Each finder appends to a list that already holds a
// record, and framesFoundBehind() turns what was appended into frame numbers and frees it. The
// weld size test uses no fixture: it takes one record from a table row to a map and on to a second
// record, then compares both records as rows.
class TankSloshingSectionTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    openNewWorkFile();
  }

  // Returns void because ASSERT_EQ needs that. A failed save therefore ends only this function,
  // and the calling test goes on.
  static void store(int frame, int tankID, int tsecID) {
    Csr_Tank_Sloshing_SectionDAO section;
    section.Frame = frame;
    section.TankID = tankID;
    section.TsecID = tsecID;
    ASSERT_EQ(section.save(0).code, 0);
  }
};

// The frames of the records behind `kept`, which are deleted; `kept` stays first.
std::vector<int> framesFoundBehind(const Csr_Tank_Sloshing_SectionDAO* kept, Sections& found) {
  EXPECT_EQ(found.front(), kept);
  std::vector<int> frames;
  for (auto it = std::next(found.begin()); it != found.end(); ++it) {
    // The frame is copied out before the record that owns it is deleted.
    frames.push_back((*it)->Frame);
    delete *it;
  }
  // The expected lists are written in ascending order, so sorting leaves the finder's own order
  // unchecked.
  std::sort(frames.begin(), frames.end());
  return frames;
}

TEST_F(TankSloshingSectionTest, FoundByTankAndByTsecId) {
  // Key 5 is used as a tank id only, so the case "tsec 5" must find nothing; a finder that
  // searched the wrong column would return frames 1 and 2.
  store(1, 5, 12);
  store(2, 5, 13);
  store(3, 6, 12);
  Csr_Tank_Sloshing_SectionDAO unset;  // ids left at their defaults
  unset.Frame = 4;
  ASSERT_EQ(unset.save(0).code, 0);

  using Finder = ResultMsg (*)(int, Sections&);
  const Finder byTank = &Csr_Tank_Sloshing_SectionDAO::FindByTankID;
  const Finder byTsec = &Csr_Tank_Sloshing_SectionDAO::FindByTsecID;
  const struct {
    const char* label;
    Finder find;
    int key;
    std::vector<int> frames;
  } cases[] = {
      {"tank 5", byTank, 5, {1, 2}},  {"tsec 12", byTsec, 12, {1, 3}}, {"tsec 13", byTsec, 13, {2}},
      {"tsec 5", byTsec, 5, {}},      {"tank 0", byTank, 0, {4}},      {"tsec 0", byTsec, 0, {4}},
  };
  for (const auto& c : cases) {
    Csr_Tank_Sloshing_SectionDAO held;
    Sections found{&held};
    EXPECT_EQ(c.find(c.key, found).code, 0) << c.label;
    EXPECT_EQ(framesFoundBehind(&held, found), c.frames) << c.label;
  }
}

TEST(WeldsizeMapConversion, RoundTripsEveryColumn) {
  Csr_Tools_WeldsizeDAO prototype;
  std::unique_ptr<Mapper> mapper(prototype.createMapper());
  ITableData row;
  // Gives the row its column names, types and count; the loop then replaces the values.
  mapper->toTableData(row, &prototype);
  // Values are built from the column index, so two swapped columns would show. Column 11 gets 1.25
  // * 12 + 1e-9, and column 16 gets "116".
  for (int i = 0; i < row.colCount; ++i) {
    switch (row.colType[i]) {
      case 1: row.colValue[i] = StringHelper::int2String(100 + i); break;
      case 3: row.colValue[i] = StringHelper::doubleTostring(1.25 * (i + 1) + 1e-9); break;
      default: row.colValue[i] = "焊缝 '" + std::to_string(i) + "'"; break;
    }
  }
  std::unique_ptr<DAO> record(mapper->fromTableData(row));
  record->id = 42;

  std::map<std::string, std::string> values;
  EXPECT_EQ(record->toMapData(values).code, 0);
  EXPECT_EQ(values.size(), 25u);  // "_ID" and one key per column: no two columns share one
  EXPECT_EQ(values.at("_reh"), StringHelper::doubleTostring(1.25 * 12 + 1e-9));
  EXPECT_EQ(values.at("_reh_weld"), StringHelper::doubleTostring(1.25 * 13 + 1e-9));
  EXPECT_EQ(values.at("_sturture_type"), "116");
  EXPECT_EQ(values.at("_name"), "焊缝 '10'");

  DAO* made = nullptr;
  EXPECT_EQ(record->transfromMapData(values, made).code, 0);
  std::unique_ptr<DAO> copy(made);
  // Stops the test before a null or wrongly typed copy is dereferenced below.
  ASSERT_NE(dynamic_cast<Csr_Tools_WeldsizeDAO*>(copy.get()), nullptr);
  EXPECT_EQ(copy->id, 42);
  EXPECT_EQ(copy->name, record->name);
  ITableData original, copied;
  mapper->toTableData(original, record.get());
  mapper->toTableData(copied, copy.get());
  ASSERT_EQ(copied.colCount, 24);
  for (int i = 0; i < original.colCount; ++i) {
    EXPECT_EQ(copied.colValue[i], original.colValue[i]) << original.colName[i];
  }
}

}  // namespace
}  // namespace MarvaneSpace
