// Tank sloshing sections found by their keys.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <list>
#include <vector>

#include "TestWorld.h"
#include "rulecheck/Csr_Tank_Sloshing_SectionDAO.h"

namespace MarvaneSpace {
namespace {

using Sections = std::list<Csr_Tank_Sloshing_SectionDAO*>;

// Stores three sections with crossing tank and section ids and a fourth with default ids, then
// runs both finders over a table of keys. Every case hands the finder a list that already holds
// one record, which must stay in front, and compares the frames of the records appended after it.
class TankSloshingSectionTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    openNewWorkFile();
  }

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
  // Starts at the second element because the first belongs to the caller and lives on its stack,
  // so deleting it would be an error. With nothing appended the loop does not run and the result
  // is empty.
  for (auto it = std::next(found.begin()); it != found.end(); ++it) {
    frames.push_back((*it)->Frame);
    delete *it;
  }
  std::sort(frames.begin(), frames.end());
  return frames;
}

TEST_F(TankSloshingSectionTest, FoundByTankAndByTsecId) {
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
    // A fresh record and list for each case, since the records found by the previous case are
    // already deleted.
    Csr_Tank_Sloshing_SectionDAO held;
    Sections found{&held};
    EXPECT_EQ(c.find(c.key, found).code, 0) << c.label;
    EXPECT_EQ(framesFoundBehind(&held, found), c.frames) << c.label;
  }
}

}  // namespace
}  // namespace MarvaneSpace
