// Owner finders and owner deletes of the PSM check tables and of the
// horizontal stringer tool.

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "CommittedFile.h"
#include "MVNService/InstanceDataManager.h"
#include "MVNService/MVNSession.h"
#include "TestWorld.h"
#include "core/Mapper.h"
#include "rulecheck/Csr_PsmBuckleDAO.h"
#include "rulecheck/Csr_PsmSloshingDAO.h"
#include "rulecheck/Csr_Tools_HoriStringerDAO.h"

namespace MarvaneSpace {
namespace {

// Stores rows with known owners in a new work file, runs the owner finders and owner deletes on
// them, and compares the owners left over. Commit flag 0 writes at once, while flag 1 leaves SQL
// text pending in the session, which this function reads, until `updateCommit`. Results are
// checked from two sides: `stored` reads through the session and so sees pending changes, while
// `CommittedFile` sees what has reached the file. Both fixtures commit their rows and clear the
// log before a test body starts, so log counts begin at zero.
std::string pendingSql() { return MarvaneNew::getCurrentWorkDBIDM()->getPSession()->sqlText; }

using Owner = std::pair<int, int>;  // owner id ("CSectionID_2"), owner kind ("COwnerType_6")
using Owners = std::multiset<Owner>;

// Id 7 occurs with three kinds and kind 0 with two ids, so a condition on id alone or kind alone
// selects too many rows. The row counts 4, 2 and 5 in the tests below follow from these four rows.
const Owner kMatrix[] = {{7, 0}, {7, 1}, {8, 0}, {7, 2}};

// What each PSM table must show to storage and in the log.
struct PsmTable {
  const char* table;
  int columns;
  // Location text of a refused delete: the table name directly followed by class and method. In
  // the log line " : " comes after it.
  const char* sectionDelete;
  const char* bulkheadDelete;
};
// The primary template holds null pointers, so a record type added to `PsmTables` needs its own
// specialisation before the tests can use its names.
template <class Record>
constexpr PsmTable kExpected{};
template <>
constexpr PsmTable kExpected<Csr_PsmBuckleDAO>{
    "T_Csr_PsmBuckle_2", 33, "T_Csr_PsmBuckle_2Csr_PsmBuckleDAO::delAllBySectionID()",
    "T_Csr_PsmBuckle_2Csr_PsmBuckleDAO::delAllByTransBulkheadID()"};
template <>
constexpr PsmTable kExpected<Csr_PsmSloshingDAO>{
    "T_Csr_PsmSloshing_2", 66, "T_Csr_PsmSloshing_2Csr_PsmSloshingDAO::delAllBySectionID()",
    "T_Csr_PsmSloshing_2Csr_PsmSloshingDAO::delAllByTransBulkheadID()"};

template <class Record>
class PsmOwnerTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    workFile_ = openNewWorkFile();
    storeMatrix();
  }

  // Queues the rows and writes them with one commit. The delete test calls it again after emptying
  // the table, so it must not assume a first call.
  void storeMatrix() {
    for (const Owner& owner : kMatrix) store(owner, 1);
    ASSERT_EQ(MarvaneNew::updateCommit().code, 0);
    log_->clear();
  }

  static void store(const Owner& owner, int commitFlag) {
    Record record;
    record.SectionID = owner.first;
    record.OwnerType = owner.second;
    EXPECT_EQ(record.save(commitFlag).code, 0);
  }

  // The owners of `records`, which are deleted.
  static Owners ownersOf(std::list<Record*>& records) {
    // A multiset ignores the order in which the rows come back but still counts duplicates.
    Owners owners;
    for (Record* record : records) {
      owners.insert({record->SectionID, record->OwnerType});
      delete record;
    }
    // The pointers are dangling now; clearing lets callers pass the same list to the next finder.
    records.clear();
    return owners;
  }

  // Reads through the session, so pending inserts and deletes are already reflected, and rows of
  // kind 2 are included.
  static Owners stored() {
    std::list<Record*> all;
    EXPECT_EQ(Record::FindAll(all).code, 0);
    return ownersOf(all);
  }

  std::string workFile_;
};

using PsmTables = ::testing::Types<Csr_PsmBuckleDAO, Csr_PsmSloshingDAO>;
TYPED_TEST_SUITE(PsmOwnerTest, PsmTables);

// A record saved untouched must land under owner id 0, kind 0. Members of the fixture are reached
// through `this->` because the base class depends on `TypeParam`.
TYPED_TEST(PsmOwnerTest, ANewRecordBelongsToSectionZero) {
  TypeParam record;
  EXPECT_EQ(record.SectionID, 0);
  EXPECT_EQ(record.OwnerType, 0);
  // A different field from `SectionID` above, despite the name: this one comes from
  // `SectionChildDAO` and starts at -1, not 0.
  EXPECT_EQ(record.sectionID, -1);
  EXPECT_EQ(record.name, "");
  EXPECT_EQ(record.daoType, 2);
  ITableData row;
  // The caller owns the mapper that `createMapper` returns, hence the `unique_ptr`.
  std::unique_ptr<Mapper>(record.createMapper())->toTableData(row, &record);
  EXPECT_EQ(row.tableName, kExpected<TypeParam>.table);
  EXPECT_EQ(row.colCount, kExpected<TypeParam>.columns);

  ASSERT_EQ(record.save(0).code, 0);
  std::list<TypeParam*> found;
  EXPECT_EQ(TypeParam::FindBySectionID(0, found).code, 0);
  EXPECT_EQ(this->ownersOf(found), (Owners{{0, 0}}));
  // The id matches the row just saved, but its kind is 0 and the bulkhead finder wants kind 1.
  TypeParam::FindByTransBulkheadID(0, found);
  EXPECT_TRUE(found.empty());
}

TYPED_TEST(PsmOwnerTest, FindersSelectExactlyTheirOwnersRows) {
  using Finder = std::function<ResultMsg(int, std::list<TypeParam*>&)>;
  const Finder bySection = &TypeParam::FindBySectionID;
  const Finder byBulkhead = &TypeParam::FindByTransBulkheadID;
  // "bulkhead 8" is the telling empty case: id 8 has a row, but of kind 0. An owner without rows
  // is no error; the code stays 0.
  const struct {
    const char* what;
    Finder find;
    int ownerId;
    Owners expected;
  } cases[] = {
      {"section 7", bySection, 7, {{7, 0}}},
      {"bulkhead 7", byBulkhead, 7, {{7, 1}}},
      {"section 8", bySection, 8, {{8, 0}}},
      {"bulkhead 8", byBulkhead, 8, {}},
      {"section 9", bySection, 9, {}},
  };
  for (const auto& c : cases) {
    std::list<TypeParam*> found;
    EXPECT_EQ(c.find(c.ownerId, found).code, 0) << c.what;
    EXPECT_EQ(this->ownersOf(found), c.expected) << c.what;
  }
  // Kind 2 is reached by neither owner finder, but is stored.
  EXPECT_EQ(this->stored(), Owners(std::begin(kMatrix), std::end(kMatrix)));

  // The finders append, as separate objects, behind what the list held.
  auto* held = new TypeParam();
  std::list<TypeParam*> found{held};
  TypeParam::FindBySectionID(7, found);
  TypeParam::FindBySectionID(7, found);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found.front(), held);
  // Row {7, 0} was found twice, giving 1 + 1 + 1 = 3 entries. The two results must be distinct
  // objects, or `ownersOf` would delete one of them twice.
  EXPECT_NE(*std::next(found.begin()), found.back());
  this->ownersOf(found);
}

TYPED_TEST(PsmOwnerTest, DeletesRemoveExactlyTheirOwnersRows) {
  using Delete = std::function<ResultMsg(TypeParam&)>;
  const struct {
    const char* what;
    Delete remove;
    Owners remaining;
  } cases[] = {
      {"section 7", [](TypeParam& r) { return r.delAllBySectionID(7, 0); }, {{7, 1}, {8, 0}, {7, 2}}},
      {"bulkhead 7", [](TypeParam& r) { return r.delAllByTransBulkheadID(7, 0); }, {{7, 0}, {8, 0}, {7, 2}}},
      {"section 7 through a section child",
       [](TypeParam& r) {
         // Calling through the base must give the same remainder as the direct call, so rows of id
         // 7 with kinds 1 and 2 have to survive here too.
         SectionChildDAO* child = &r;
         return child->delAllBySectionID(7, 0);
       },
       {{7, 1}, {8, 0}, {7, 2}}},
      {"section 9", [](TypeParam& r) { return r.delAllBySectionID(9, 0); }, {{7, 0}, {7, 1}, {8, 0}, {7, 2}}},
      {"bulkhead 8", [](TypeParam& r) { return r.delAllByTransBulkheadID(8, 0); },
       {{7, 0}, {7, 1}, {8, 0}, {7, 2}}},
  };
  for (const auto& c : cases) {
    TypeParam caller;  // its own fields play no part
    // Id 8 owns a stored row, so a delete that used the caller's fields instead of its argument
    // would remove {8, 0} and fail the comparison.
    caller.SectionID = 8;
    caller.sectionID = 8;
    EXPECT_EQ(c.remove(caller).code, 0) << c.what;
    EXPECT_EQ(CommittedFile(this->workFile_).rows(kExpected<TypeParam>.table),
              static_cast<int>(c.remaining.size()))
        << c.what;
    EXPECT_EQ(this->stored(), c.remaining) << c.what;
    EXPECT_TRUE(this->log_->lines().empty()) << c.what;
    // Empties the table before the matrix is stored again; rows left by this case would otherwise
    // add to those expected in the next.
    ASSERT_EQ(caller.delAll(0).code, 0);
    this->storeMatrix();
  }
}

TYPED_TEST(PsmOwnerTest, DeferredDeletesWaitForTheNextCommit) {
  const std::string table = kExpected<TypeParam>.table;
  TypeParam caller;
  // Nothing may be pending beforehand, because the whole text is compared below.
  ASSERT_EQ(pendingSql(), "");
  EXPECT_EQ(caller.delAllBySectionID(7, 1).code, 0);
  EXPECT_EQ(caller.delAllByTransBulkheadID(7, 1).code, 0);
  // Owner id and kind are bound parameters, so the section and the bulkhead delete produce
  // identical text and it appears twice.
  const std::string condition =
      "DELETE FROM \"" + table + "\" WHERE \"CSectionID_2\" = ?1 AND \"COwnerType_6\" = ?2;\n";
  EXPECT_EQ(pendingSql(), condition + condition);

  CommittedFile file(this->workFile_);
  EXPECT_EQ(file.rows(table), 4);
  EXPECT_EQ(this->stored(), (Owners{{8, 0}, {7, 2}}));  // the session sees its own pending deletes
  ASSERT_EQ(MarvaneNew::updateCommit().code, 0);
  // Of the four rows, {7, 0} and {7, 1} are gone after the commit.
  EXPECT_EQ(file.rows(table), 2);
}

TYPED_TEST(PsmOwnerTest, ARefusedDeleteIsReportedAndLoggedOnce) {
  const std::string table = kExpected<TypeParam>.table;
  CommittedFile file(this->workFile_);
  file.refuseDeletes(table);
  this->store({9, 0}, 1);  // pending: the delete's commit must still write it
  this->log_->clear();

  TypeParam caller;
  const ResultMsg refused = caller.delAllBySectionID(7, 0);
  EXPECT_NE(refused.code, 0);
  EXPECT_NE(refused.message.find("delete refused"), std::string::npos);
  EXPECT_EQ(this->log_->count(std::string(kExpected<TypeParam>.sectionDelete) + " : "), 1u);
  EXPECT_EQ(this->log_->lines().size(), 1u);
  // A refused delete must not stay queued, or a later commit would run it again.
  EXPECT_EQ(pendingSql(), "");
  // Four matrix rows plus the pending {9, 0}: the insert was written although the delete failed.
  EXPECT_EQ(file.rows(table), 5);

  this->log_->clear();
  // Even with flag 1 the refusal is reported by this call, not by a later `updateCommit`.
  EXPECT_NE(caller.delAllByTransBulkheadID(7, 1).code, 0);
  EXPECT_EQ(this->log_->count(std::string(kExpected<TypeParam>.bulkheadDelete) + " : "), 1u);
  EXPECT_EQ(this->log_->lines().size(), 1u);
  EXPECT_EQ(this->stored().size(), 5u);
}

// Same checks for a table that keeps no owner kind: the bulkhead id alone selects the rows. Id 7
// is stored twice, so finder and delete must handle more than one match.
class HoriStringerTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    workFile_ = openNewWorkFile();
    for (int owner : {7, 7, 8, 0}) store(owner, 1);
    ASSERT_EQ(MarvaneNew::updateCommit().code, 0);
    log_->clear();
  }

  static void store(int owner, int commitFlag) {
    Csr_Tools_HoriStringerDAO stringer;
    stringer.TransBulkheadID = owner;
    EXPECT_EQ(stringer.save(commitFlag).code, 0);
  }

  static std::multiset<int> ownersOf(std::list<Csr_Tools_HoriStringerDAO*>& records) {
    std::multiset<int> owners;
    for (auto* record : records) {
      owners.insert(record->TransBulkheadID);
      delete record;
    }
    records.clear();
    return owners;
  }

  static std::multiset<int> stored() {
    std::list<Csr_Tools_HoriStringerDAO*> all;
    Csr_Tools_HoriStringerDAO::FindAll(all);
    return ownersOf(all);
  }

  const std::string table_ = "T_Csr_Tools_HoriStringer_2";
  std::string workFile_;
};

TEST_F(HoriStringerTest, ANewStringerBelongsToNoSection) {
  Csr_Tools_HoriStringerDAO stringer;
  EXPECT_EQ(stringer.id, -1);
  EXPECT_EQ(stringer.name, "");
  EXPECT_EQ(stringer.TransBulkheadID, 0);
  ITableData row;
  EXPECT_EQ(std::unique_ptr<Mapper>(stringer.createMapper())->toTableData(row, &stringer), 0);
  EXPECT_EQ(row.tableName, table_);
  // Fatal on a mismatch, since the next line reads `colCount` entries of `colType`. The type
  // counts add up to the same number: 3 + 1 + 18 = 22.
  ASSERT_EQ(row.colCount, 22);
  std::multiset<int> types(row.colType, row.colType + row.colCount);
  EXPECT_EQ(types.count(1), 3u);
  EXPECT_EQ(types.count(2), 1u);
  EXPECT_EQ(types.count(3), 18u);
}

TEST_F(HoriStringerTest, FinderAndDeleteKeepToTheirSection) {
  auto* held = new Csr_Tools_HoriStringerDAO();
  std::list<Csr_Tools_HoriStringerDAO*> found{held};
  EXPECT_EQ(Csr_Tools_HoriStringerDAO::FindByTransBulkheadID(7, found).code, 0);
  EXPECT_EQ(found.front(), held);
  // The held record has owner 0 and would add a 0 to the owners compared below.
  found.pop_front();
  delete held;
  EXPECT_EQ(ownersOf(found), (std::multiset<int>{7, 7}));
  EXPECT_EQ(Csr_Tools_HoriStringerDAO::FindByTransBulkheadID(9, found).code, 0);
  EXPECT_TRUE(found.empty());
  // Zero is an ordinary owner id here, not a wildcard: it finds the one row stored with 0.
  Csr_Tools_HoriStringerDAO::FindByTransBulkheadID(0, found);
  EXPECT_EQ(ownersOf(found), (std::multiset<int>{0}));

  Csr_Tools_HoriStringerDAO caller;
  EXPECT_EQ(caller.delAllByTransBulkheadID(7, 0).code, 0);
  CommittedFile file(workFile_);
  EXPECT_EQ(file.rows(table_), 2);
  EXPECT_EQ(stored(), (std::multiset<int>{8, 0}));

  EXPECT_EQ(caller.delAllByTransBulkheadID(8, 1).code, 0);
  // One bound parameter and no kind condition, unlike the PSM tables.
  EXPECT_EQ(pendingSql(), "DELETE FROM \"" + table_ + "\" WHERE \"CTransBulkheadID_2\" = ?1;\n");
  EXPECT_EQ(file.rows(table_), 2);
  EXPECT_TRUE(log_->lines().empty());
  ASSERT_EQ(MarvaneNew::updateCommit().code, 0);
  // After the 7s and the 8 are deleted, the row of owner 0 remains.
  EXPECT_EQ(file.rows(table_), 1);
}

// Differs from the PSM tables in one point: the refusal is returned in the code, but the log stays
// empty for both flags.
TEST_F(HoriStringerTest, ARefusedDeleteIsReportedWithoutALogLine) {
  CommittedFile file(workFile_);
  file.refuseDeletes(table_);
  store(9, 1);
  log_->clear();

  Csr_Tools_HoriStringerDAO caller;
  EXPECT_NE(caller.delAllByTransBulkheadID(7, 0).code, 0);
  EXPECT_EQ(file.rows(table_), 5);  // the commit ran all the same
  EXPECT_NE(caller.delAllByTransBulkheadID(7, 1).code, 0);
  EXPECT_TRUE(log_->lines().empty());
  // The four rows from `SetUp` and the pending 9; neither refused delete removed a 7.
  EXPECT_EQ(stored(), (std::multiset<int>{0, 7, 7, 8, 9}));
}

}  // namespace
}  // namespace MarvaneSpace
