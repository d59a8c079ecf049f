// The rule-tool tables owned by a 2D section: listing and clearing by section.

#include <gtest/gtest.h>

#include <list>
#include <map>
#include <type_traits>

#include "TestWorld.h"
#include "core/MarvaneNew.h"
#include "rulecheck/Csr_Tools_CrossTieDAO.h"
#include "rulecheck/Csr_Tools_DeckTransverseDAO.h"
#include "rulecheck/Csr_Tools_DoubleBottomFloorsDAO.h"
#include "rulecheck/Csr_Tools_DoubleBottomGirdersDAO.h"
#include "rulecheck/Csr_Tools_PillarDAO.h"
#include "rulecheck/Csr_Tools_PsmGeneralBcDAO.h"
#include "rulecheck/Csr_Tools_SideTransversesDAO.h"
#include "rulecheck/Csr_Tools_VertiWebFrameDAO.h"

namespace MarvaneSpace {
namespace {

// Runs the same two tests on eight record types: rows are saved under chosen section ids, listed
// or cleared by section, and counted again through the finder. Rows are stored with flag 0, so no
// separate commit is needed before searching. Finders hand over heap records that the caller must
// free, which is done here. A last test checks how one record type fills a text map.
template <class Record>
void deleteAll(std::list<Record*>& records) {
  for (Record* record : records) delete record;
  records.clear();
}

template <class Record>
class SectionToolsTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    openNewWorkFile();
  }

  // Stores a row of `Record` owned by `sectionId`, committing at once.
  template <class Other = Record>
  static void storeFor(int sectionId) {
    // `Other` defaults to the type under test; naming another type lets the same helper fill a
    // neighbour table.
    Other record;
    record.SectionID = sectionId;
    ASSERT_EQ(record.save(0).code, 0);
  }

  // Counts what the session sees for the section and frees the records found, so callers get just
  // a number.
  static std::size_t countFor(int sectionId) {
    std::list<Record*> found;
    EXPECT_EQ(Record::FindBySectionID(sectionId, found).code, 0);
    const std::size_t count = found.size();
    deleteAll(found);
    return count;
  }
};

using SectionTools =
    ::testing::Types<Csr_Tools_CrossTieDAO, Csr_Tools_DeckTransverseDAO, Csr_Tools_DoubleBottomFloorsDAO,
                     Csr_Tools_DoubleBottomGirdersDAO, Csr_Tools_PillarDAO, Csr_Tools_PsmGeneralBcDAO,
                     Csr_Tools_SideTransversesDAO, Csr_Tools_VertiWebFrameDAO>;
TYPED_TEST_SUITE(SectionToolsTest, SectionTools);

TYPED_TEST(SectionToolsTest, FindBySectionIDAppendsOnlyThatSectionsRows) {
  this->storeFor(7);
  this->storeFor(8);
  this->storeFor(7);

  // Starting with a held record tells appending from replacing: 1 held + 2 rows of section 7 = 3.
  std::list<TypeParam*> found{new TypeParam()};
  TypeParam* held = found.front();
  EXPECT_EQ(TypeParam::FindBySectionID(7, found).code, 0);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found.front(), held);
  for (TypeParam* record : found) {
    // The held record was never given section 7 or saved, so the checks below do not apply to it.
    if (record == held) continue;
    EXPECT_EQ(record->SectionID, 7);
    EXPECT_GT(record->id, 0);
    EXPECT_EQ(record->sectionID, -1);  // the declared owner is never stored
  }
  deleteAll(found);

  EXPECT_EQ(this->countFor(9), 0u);
}

TYPED_TEST(SectionToolsTest, DelAllBySectionIDClearsOnlyThatSectionOfItsOwnTable) {
  // A neighbour table with rows of the same section must keep them.
  using Neighbour = std::conditional_t<std::is_same_v<TypeParam, Csr_Tools_CrossTieDAO>,
                                       Csr_Tools_PillarDAO, Csr_Tools_CrossTieDAO>;
  this->storeFor(7);
  this->storeFor(7);
  this->storeFor(8);
  this->template storeFor<Neighbour>(7);

  TypeParam caller;
  caller.SectionID = 8;  // the argument decides, not the caller's fields
  // Flag 1 leaves the delete pending, so the commit on the next line has to succeed before the
  // counts are taken.
  EXPECT_EQ(caller.delAllBySectionID(7, 1).code, 0);
  EXPECT_EQ(MarvaneNew::updateCommit().code, 0);
  EXPECT_EQ(this->countFor(7), 0u);
  EXPECT_EQ(this->countFor(8), 1u);
  std::list<Neighbour*> neighbours;
  Neighbour::FindBySectionID(7, neighbours);
  EXPECT_EQ(neighbours.size(), 1u);
  deleteAll(neighbours);

  // A record not yet given to a section belongs to section 0.
  this->storeFor(0);
  EXPECT_EQ(this->countFor(0), 1u);
  EXPECT_EQ(caller.delAllBySectionID(0, 0).code, 0);
  EXPECT_EQ(this->countFor(0), 0u);
  // Clearing section 0 must not act as a wildcard; the row of section 8 survives it.
  EXPECT_EQ(this->countFor(8), 1u);
}

TEST(SectionToolsMap, CrossTieMapsEveryColumnUnderItsAttributeName) {
  Csr_Tools_CrossTieDAO crossTie;
  crossTie.SectionID = 7;
  crossTie.Cross_type = 3;
  crossTie.Tankpos = 2;
  // The leftover entry shows that `toMapData` empties the map before filling it.
  std::map<std::string, std::string> values{{"stale", "x"}};
  EXPECT_EQ(crossTie.toMapData(values).code, 0);
  // Checked before the lookups below, because `operator[]` would add a missing key and change the
  // size.
  EXPECT_EQ(values.size(), 23u);  // "_ID" and the 22 columns
  EXPECT_EQ(values.count("stale"), 0u);
  // The record was never saved, so its id is still -1.
  EXPECT_EQ(values["_ID"], "-1");
  // This key carries `SectionID`, set to 7 above, not the inherited `sectionID`.
  EXPECT_EQ(values["_sectionID"], "7");
  EXPECT_EQ(values["_cross_type"], "3");
  EXPECT_EQ(values["_tankpos"], "2");
}

}  // namespace
}  // namespace MarvaneSpace
