// What the tables of the 2D section model and of the ship general data
// share: ordered finders, the delete by one key, the one-row table.

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "FaultVfs.h"
#include "StoredFile.h"
#include "MVNService/InstanceDataManager.h"
#include "MVNService/MVNSession.h"
#include "PatternProbe.h"
#include "PlatformCalls.h"
#include "TestWorld.h"
#include "section2d/D2_MaxNumberInfoDAO.h"

namespace MarvaneSpace {
namespace {

std::string pendingSql() { return MarvaneNew::getCurrentWorkDBIDM()->getPSession()->sqlText; }

template <class Record>
std::vector<std::unique_ptr<Record>> owned(std::list<Record*>& records) {
  std::vector<std::unique_ptr<Record>> all;
  for (Record* record : records) all.emplace_back(record);
  records.clear();
  return all;
}

class PatternTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    work_ = openNewWorkFile();
  }

  std::vector<std::string> stored(const std::string& sql) const { return StoredFile::rows(work_, sql); }

  std::string work_;
};

// Rows saved in an order of their own; two pairs agree in every key.
struct Key {
  int section, parent, index;
  std::string note;
};
const Key kSaved[] = {{2, 5, 1, "a"}, {1, 9, 0, "b"}, {1, 5, 2, "c"}, {2, 5, 1, "d"}, {1, 5, 10, "e"},
                      {1, 5, 2, "f"}, {-1, 5, 0, "g"}, {1, 6, -3, "h"}};

TEST_F(PatternTest, OrderedFindersSortByTheirListsAndKeepTiesInSavedOrder) {
  for (const Key& key : kSaved) {
    PatternProbeDAO row;
    row.secctionID = key.section;
    row.parentGeomID = key.parent;
    row.index = key.index;
    row.note = key.note;
    ASSERT_EQ(row.save(1).code, 0);
  }
  ASSERT_EQ(MarvaneNew::updateCommit().code, 0);

  // The expected orders, sorted here from the saved keys.
  auto sortedNotes = [](auto less, int onlySection, bool all) {
    std::vector<Key> keys(std::begin(kSaved), std::end(kSaved));
    std::stable_sort(keys.begin(), keys.end(), less);
    std::string notes;
    for (const Key& key : keys) {
      if (all || key.section == onlySection) notes += key.note;
    }
    return notes;
  };
  const std::string bySectionParentIndex = sortedNotes(
      [](const Key& a, const Key& b) { return std::tie(a.section, a.parent, a.index) < std::tie(b.section, b.parent, b.index); },
      0, true);
  const std::string section1ByParentIndex = sortedNotes(
      [](const Key& a, const Key& b) { return std::tie(a.parent, a.index) < std::tie(b.parent, b.index); }, 1, false);
  ASSERT_EQ(bySectionParentIndex, "gcfehbad");

  auto notesOf = [](std::list<PatternProbeDAO*>& found) {
    std::string notes;
    for (const auto& record : owned(found)) notes += record->note;
    return notes;
  };
  PlatformCalls calls;
  auto* held = new PatternProbeDAO();
  held->note = "held-";
  std::list<PatternProbeDAO*> found{held};
  ASSERT_EQ(PatternProbeDAO::FindAll(found).code, 0);
  EXPECT_EQ(notesOf(found), "held-" + bySectionParentIndex);
  ASSERT_EQ(PatternProbeDAO::FindBySecctionID(1, found).code, 0);
  EXPECT_EQ(notesOf(found), section1ByParentIndex);
  ASSERT_EQ(PatternProbeDAO::FindBySecctionID(3, found).code, 0);
  EXPECT_EQ(notesOf(found), "");

  // The texts as they reach the platform: "ASC" without blanks, the lists
  // as written ("Cindex_14" for the stored "CIndex_14"), the finder's "  =  ".
  const std::vector<PlatformCall> reads = calls.readsOf(kPatternProbeTable);
  ASSERT_EQ(reads.size(), 3u);
  EXPECT_TRUE(reads[0].ordered);
  EXPECT_EQ(reads[0].order.direction, "ASC");
  EXPECT_EQ(reads[0].order.column, "CSecctionID_14,CParentGeomID_14,Cindex_14");
  EXPECT_EQ(conditionsText(reads[0].conditions), "");
  EXPECT_TRUE(reads[1].ordered);
  EXPECT_EQ(reads[1].order.direction, "ASC");
  EXPECT_EQ(reads[1].order.column, "CParentGeomID_14,Cindex_14");
  EXPECT_EQ(conditionsText(reads[1].conditions), "[CSecctionID_14|  =  |1|]");
}

TEST_F(PatternTest, FindersWithoutAListPassNoOrder) {
  PlatformCalls calls;
  D2_MaxNumberInfoDAO* first = nullptr;
  ASSERT_EQ(D2_MaxNumberInfoDAO::FindAll(first).code, 0);
  ASSERT_EQ(D2_MaxNumberInfoDAO::FindByID(3, first).code, 0);
  const std::vector<PlatformCall> reads = calls.readsOf("T_D2_MaxNumberInfo_14");
  ASSERT_EQ(reads.size(), 2u);
  EXPECT_FALSE(reads[0].ordered);
  EXPECT_FALSE(reads[1].ordered);
  EXPECT_EQ(conditionsText(reads[1].conditions), "[id| = |3|]");
  EXPECT_EQ(first, nullptr);
}

TEST_F(PatternTest, TheDeleteByPanelTakesItsPanelsRowsWithOneConditionAndTwoBlanks) {
  for (int panel : {4, 5, 5, 6}) {
    PatternProbeDAO row;
    row.panelID = panel;
    ASSERT_EQ(row.save(1).code, 0);
  }
  ASSERT_EQ(MarvaneNew::updateCommit().code, 0);
  const std::string panels = "SELECT CPanelID_27 FROM T_PatternProbe_14 ORDER BY id";

  PlatformCalls calls;
  PatternProbeDAO caller;  // its own fields play no part
  caller.panelID = 4;
  EXPECT_EQ(caller.delAllByPanelID(5, 1).code, 0);
  EXPECT_EQ(stored(panels), (std::vector<std::string>{"4", "5", "5", "6"}));  // pending
  EXPECT_EQ(pendingSql(), "DELETE FROM \"T_PatternProbe_14\" WHERE \"CPanelID_27\" = ?1;\n");
  ASSERT_EQ(MarvaneNew::updateCommit().code, 0);
  EXPECT_EQ(stored(panels), (std::vector<std::string>{"4", "6"}));

  EXPECT_EQ(caller.delAllByPanelID(6, 0).code, 0);
  EXPECT_EQ(stored(panels), (std::vector<std::string>{"4"}));
  EXPECT_EQ(pendingSql(), "");
  const std::vector<PlatformCall> deletes = calls.deletesOf(kPatternProbeTable);
  ASSERT_EQ(deletes.size(), 2u);
  EXPECT_EQ(conditionsText(deletes[0].conditions), "[CPanelID_27| = |5|  ]");
  EXPECT_EQ(conditionsText(deletes[1].conditions), "[CPanelID_27| = |6|  ]");
  EXPECT_FALSE(log_->contains("delAllByPanelID"));
}

TEST_F(PatternTest, ARefusedDeleteIsReportedAndLoggedThoughItsCommitSucceeds) {
  PatternProbeDAO row;
  row.panelID = 5;
  ASSERT_EQ(row.save(0).code, 0);
  stored("CREATE TRIGGER refuse BEFORE DELETE ON T_PatternProbe_14 BEGIN SELECT RAISE(ABORT, 'delete refused'); END");
  PatternProbeDAO pending;  // the commit that follows the refused delete stores it
  pending.panelID = 6;
  ASSERT_EQ(pending.save(1).code, 0);
  log_->clear();

  for (int commitFlag : {0, 1}) {
    SCOPED_TRACE(commitFlag);
    const ResultMsg refused = PatternProbeDAO().delAllByPanelID(5, commitFlag);
    EXPECT_NE(refused.code, 0);
    EXPECT_NE(refused.message.find("delete refused"), std::string::npos) << refused.message;
    EXPECT_EQ(log_->count("T_PatternProbe_14PatternProbeDAO::delAllByPanelID() : "), 1u);
    EXPECT_EQ(log_->lines().size(), 1u);
    log_->clear();
  }
  EXPECT_EQ(stored("SELECT CPanelID_27 FROM T_PatternProbe_14 ORDER BY id"), (std::vector<std::string>{"5", "6"}));
}

// The one-row table: a new record (id -1) written with every save flag over
// tables that hold no row, one row, or two rows stored by other means.
TEST_F(PatternTest, TheOneRowSaveWritesOverTheFirstStoredRowAndCommitsAtOnce) {
  const std::string all =
      "SELECT id, CGeometryMaxNumber_14, CHoleMaxNumber_65, CPanelMaxNumber_14, CParaMaxNumber_18, "
      "CPlateMaxNumber_27, CSectionMaxNumber_21, CStiffnerMaxNumber_27 FROM T_D2_MaxNumberInfo_14 ORDER BY id";
  const struct {
    int storedRows;
    int flag;
    std::vector<std::string> after;
  } cases[] = {
      {0, 0, {"1|3|0|0|0|0|0|9"}},
      {0, 1, {"1|3|0|0|0|0|0|9"}},
      {1, 1, {"1|3|0|0|0|0|0|9"}},
      {2, 1, {"1|3|0|0|0|0|0|9", "2|21|22|23|24|25|26|27"}},
      {2, 5, {"1|3|0|0|0|0|0|9", "2|21|22|23|24|25|26|27"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.storedRows) + " rows, flag " + std::to_string(c.flag));
    stored("DELETE FROM T_D2_MaxNumberInfo_14");
    stored("DELETE FROM sqlite_sequence");
    for (int row = 1; row <= c.storedRows; ++row) {
      stored("INSERT INTO T_D2_MaxNumberInfo_14 VALUES (" + std::to_string(row) + ", " + std::to_string(10 * row + 1) +
             ", " + std::to_string(10 * row + 2) + ", " + std::to_string(10 * row + 3) + ", " +
             std::to_string(10 * row + 4) + ", " + std::to_string(10 * row + 5) + ", " + std::to_string(10 * row + 6) +
             ", " + std::to_string(10 * row + 7) + ")");
    }
    D2_MaxNumberInfoDAO record;
    EXPECT_EQ(record.id, -1);
    EXPECT_EQ(record.name, "new DAO");
    record.geometryMaxNumber = 3;
    record.stiffnerMaxNumber = 9;
    EXPECT_EQ(record.save(c.flag).code, 0);
    EXPECT_EQ(record.id, 1);
    EXPECT_EQ(pendingSql(), "");
    EXPECT_EQ(stored(all), c.after);  // read by a connection of its own: committed

    D2_MaxNumberInfoDAO* first = nullptr;
    ASSERT_EQ(D2_MaxNumberInfoDAO::FindAll(first).code, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->id, 1);
    EXPECT_EQ(first->geometryMaxNumber, 3);
    EXPECT_EQ(first->holeMaxNumber, 0);
    EXPECT_EQ(first->stiffnerMaxNumber, 9);
    delete first;
  }
}

TEST_F(PatternTest, ANewCounterRowHoldsItsDefaultsAndAnEmptyTableLeavesThePointer) {
  D2_MaxNumberInfoDAO held;
  D2_MaxNumberInfoDAO* pointer = &held;
  EXPECT_EQ(D2_MaxNumberInfoDAO::FindAll(pointer).code, 0);
  EXPECT_EQ(pointer, &held);

  D2_MaxNumberInfoDAO counters;
  ASSERT_EQ(counters.save(0).code, 0);
  EXPECT_GT(counters.id, 0);
  EXPECT_EQ(stored("SELECT * FROM T_D2_MaxNumberInfo_14"),
            (std::vector<std::string>{std::to_string(counters.id) + "|-1|0|0|0|0|0|0"}));
}

TEST_F(PatternTest, AOneRowSaveWhoseLookupFailsWritesNothing) {
  D2_MaxNumberInfoDAO first;
  first.sectionMaxNumber = 4;
  ASSERT_EQ(first.save(0).code, 0);
  const std::vector<std::string> before = stored("SELECT * FROM T_D2_MaxNumberInfo_14");
  ASSERT_EQ(before.size(), 1u);

  PlatformCalls calls;
  calls.failReadsOf("T_D2_MaxNumberInfo_14", {7, "read refused"});
  for (int flag : {0, 1}) {
    D2_MaxNumberInfoDAO second;
    second.sectionMaxNumber = 8;
    const ResultMsg result = second.save(flag);
    EXPECT_EQ(result.code, 7);
    EXPECT_EQ(result.message, "read refused");
    EXPECT_EQ(second.id, -1);
    EXPECT_EQ(pendingSql(), "");
    EXPECT_EQ(stored("SELECT * FROM T_D2_MaxNumberInfo_14"), before);
  }
  D2_MaxNumberInfoDAO held;
  D2_MaxNumberInfoDAO* pointer = &held;
  EXPECT_EQ(D2_MaxNumberInfoDAO::FindAll(pointer).code, 7);
  EXPECT_EQ(pointer, &held);
}

}  // namespace
}  // namespace MarvaneSpace
