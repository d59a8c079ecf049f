// The one-row table that the 2D section model and the ship general data
// share, shown on the issued-number counters.

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "FaultVfs.h"
#include "StoredFile.h"
#include "MVNService/InstanceDataManager.h"
#include "MVNService/MVNSession.h"
#include "PlatformCalls.h"
#include "TestWorld.h"
#include "section2d/D2_MaxNumberInfoDAO.h"
#include "section2d/D2_SectionDAO.h"

namespace MarvaneSpace {
namespace {

std::string pendingSql() { return MarvaneNew::getCurrentWorkDBIDM()->getPSession()->sqlText; }

class OneRowTableTest : public WorkFileWorld {};

// The one-row table: a new record (id -1) written with every save flag over
// tables that hold no row, one row, or two rows stored by other means.
TEST_F(OneRowTableTest, TheOneRowSaveWritesOverTheFirstStoredRowAndCommitsAtOnce) {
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

TEST_F(OneRowTableTest, ANewCounterRowHoldsItsDefaultsAndAnEmptyTableLeavesThePointer) {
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

TEST_F(OneRowTableTest, AOneRowSaveWhoseLookupFailsWritesNothing) {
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

// The look is made under the file's write lock. A save whose look fails
// gives back a lock it took for the look, and leaves alone the transaction
// that a host's deferred changes keep open.
TEST_F(OneRowTableTest, AOneRowSaveWhoseLookupFailsKeepsNoLockAndLosesNoPendingChange) {
  PlatformCalls calls;
  calls.failReadsOf("T_D2_MaxNumberInfo_14", {7, "read refused"});
  D2_MaxNumberInfoDAO counters;
  ASSERT_EQ(counters.save(0).code, 7);
  // Another connection, which does not wait for locks, can write at once.
  EXPECT_EQ(stored("INSERT INTO T_D2_Section_14 (id) VALUES (50); SELECT id FROM T_D2_Section_14"),
            std::vector<std::string>{"50"});

  D2_SectionDAO deferred;
  ASSERT_EQ(deferred.save(1).code, 0);
  ASSERT_EQ(counters.save(0).code, 7);
  EXPECT_NE(pendingSql(), "");
  const ResultMsg committed = MarvaneNew::updateCommit();
  ASSERT_EQ(committed.code, 0) << committed.message;
  EXPECT_EQ(stored("SELECT id FROM T_D2_Section_14 ORDER BY id"),
            (std::vector<std::string>{"50", committed.message}));
}

// A commit that meets a file another connection reads keeps the one-row
// change pending, although the save itself began the transaction.
TEST_F(OneRowTableTest, AOneRowSaveWhoseCommitMeetsAReaderKeepsItsChangeForTheNextCommit) {
  sqlite3* reader = nullptr;
  ASSERT_EQ(sqlite3_open_v2(workPath_.c_str(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM T_D2_MaxNumberInfo_14", nullptr, nullptr, nullptr),
            SQLITE_OK);
  D2_MaxNumberInfoDAO counters;
  counters.sectionMaxNumber = 6;
  EXPECT_EQ(counters.save(0).code, SQLITE_BUSY);
  EXPECT_NE(pendingSql(), "");
  sqlite3_exec(reader, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(reader);

  const ResultMsg committed = MarvaneNew::updateCommit();
  ASSERT_EQ(committed.code, 0) << committed.message;
  EXPECT_EQ(stored("SELECT id, CSectionMaxNumber_21 FROM T_D2_MaxNumberInfo_14"),
            std::vector<std::string>{committed.message + "|6"});
}

}  // namespace
}  // namespace MarvaneSpace
