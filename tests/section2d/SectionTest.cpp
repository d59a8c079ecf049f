// Sections: their columns, finders and geometry id list, and the rule-check
// records they own.

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "FaultVfs.h"
#include "StoredFile.h"
#include "MVNService/InstanceDataManager.h"
#include "MVNService/MVNSession.h"
#include "PlatformCalls.h"
#include "TestWorld.h"
#include "core/Mapper.h"
#include "rulecheck/Csr_PsmBuckleDAO.h"
#include "rulecheck/Csr_PsmSloshingDAO.h"
#include "rulecheck/Csr_Tools_CrossTieDAO.h"
#include "rulecheck/Csr_Tools_DeckTransverseDAO.h"
#include "rulecheck/Csr_Tools_DoubleBottomFloorsDAO.h"
#include "rulecheck/Csr_Tools_DoubleBottomGirdersDAO.h"
#include "rulecheck/Csr_Tools_HoriStringerDAO.h"
#include "rulecheck/Csr_Tools_PillarDAO.h"
#include "rulecheck/Csr_Tools_PsmGeneralBcDAO.h"
#include "rulecheck/Csr_Tools_SideTransversesDAO.h"
#include "rulecheck/Csr_Tools_VertiWebFrameDAO.h"
#include "section2d/D2_SectionDAO.h"

namespace MarvaneSpace {
namespace {

using Rows = std::vector<std::string>;

// SQL the current work database's session holds for a later commit. The tests compare it with an
// empty text to see that a call left nothing waiting.
std::string pendingSql() { return MarvaneNew::getCurrentWorkDBIDM()->getPSession()->sqlText; }

class SectionTest : public TestWorld {
 protected:
  void SetUp() override {
    // Installed before the work file is opened, so that AFailedCommitGivesNoIds can later make
    // calls on that file fail.
    FaultVfs::install();  // passes every call through until armed
    TestWorld::SetUp();
    work_ = openNewWorkFile();
  }
  void TearDown() override {
    // Disarmed first, because TearDown also runs after a test has stopped at a failed ASSERT, and
    // an armed fault would then reach the closing steps of TestWorld.
    FaultVfs::disarm();
    TestWorld::TearDown();
  }

  // Reads the file by its path and not through the session, so a change shows here only once it is
  // committed.
  Rows stored(const std::string& sql) const { return StoredFile::rows(work_, sql); }

  std::string work_;
};

// Flag 0 commits at once and gives the section its row id. The two empty places in the expected
// row are the name and the geometry id list.
TEST_F(SectionTest, ANewSectionStoresFrameMinus1000AndType1) {
  D2_SectionDAO section;
  EXPECT_EQ(section.id, -1);
  EXPECT_EQ(section.name, "");
  EXPECT_EQ(section.daoType, 2);
  ASSERT_EQ(section.save(0).code, 0);
  EXPECT_EQ(section.id, 1);
  EXPECT_EQ(stored("SELECT id, CFrameNO_14, CType_14, CName_14, CGeometryIDs_29, CSectionID_21, CXpos_14, "
                   "CCreateYear_14 FROM T_D2_Section_14"),
            (Rows{"1|-1000|1|||0|0.0|0"}));
}

TEST_F(SectionTest, FindByTypeAppendsTheSectionsOfOneTypeAndPassesNoOrder) {
  for (int type : {1, 2, 2, 3}) {
    D2_SectionDAO section;
    section.type = type;
    section.name = "type " + std::to_string(type);
    // Flag 1 leaves the insert pending; the single updateCommit below stores all four sections.
    ASSERT_EQ(section.save(1).code, 0);
  }
  ASSERT_EQ(MarvaneNew::updateCommit().code, 0);

  PlatformCalls calls;
  // Allocated with new because the loop that frees the results also deletes this one. Its empty
  // name is the "" in the expected names.
  auto* held = new D2_SectionDAO();
  std::list<D2_SectionDAO*> found{held};
  EXPECT_EQ(D2_SectionDAO::FindByType(2, found).code, 0);
  // No order is passed to the read, so the names are compared as a multiset, which still counts
  // both "type 2" sections.
  std::multiset<std::string> names;
  for (D2_SectionDAO* section : found) names.insert(section->name);
  EXPECT_EQ(names, (std::multiset<std::string>{"", "type 2", "type 2"}));
  EXPECT_EQ(found.front(), held);
  EXPECT_EQ(D2_SectionDAO::FindByType(9, found).code, 0);
  EXPECT_EQ(found.size(), 3u);
  EXPECT_EQ(D2_SectionDAO::FindAll(found).code, 0);
  // FindAll appends too: the three entries already listed plus all four rows make seven, so the
  // type 2 rows are now in the list twice.
  EXPECT_EQ(found.size(), 7u);
  for (D2_SectionDAO* section : found) delete section;

  const std::vector<PlatformCall> reads = calls.readsOf("T_D2_Section_14");
  // One read for type 2, one for type 9, which no row has, and one for FindAll, which is the last
  // and has no condition.
  ASSERT_EQ(reads.size(), 3u);
  ASSERT_EQ(reads[0].conditions.size(), 1u);
  const IQueryCondition& byType = reads[0].conditions.front();
  EXPECT_EQ(byType.column, "CType_14");
  EXPECT_EQ(byType.operation, "  =  ");
  EXPECT_EQ(byType.value, "2");
  EXPECT_EQ(byType.connector, "");
  for (const PlatformCall& read : reads) EXPECT_FALSE(read.ordered);
  EXPECT_TRUE(reads[2].conditions.empty());
}

TEST_F(SectionTest, TheGeometryIdListIsWrittenAsCommaJoinedTextAndSavedAtOnce) {
  const struct {
    std::list<int> ids;
    const char* text;
  } cases[] = {{{}, ""}, {{1, 2, 3}, "1,2,3"}, {{-1, 7}, "-1,7"}, {{5, 5, 0}, "5,5,0"}};
  // The same section goes through all the cases, so each later save must update row 1; a second
  // insert would add a row to the result.
  D2_SectionDAO section;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(section.saveGeometryIDs(c.ids).code, 0);
    EXPECT_EQ(section.geometryIDs, c.text);
    EXPECT_EQ(pendingSql(), "");
    EXPECT_EQ(stored("SELECT id, CGeometryIDs_29 FROM T_D2_Section_14"),
              (Rows{"1|" + std::string(c.text)}));  // the first inserts, the others update
  }
  EXPECT_EQ(section.id, 1);

  // A section whose row is gone keeps the new text and reports the save.
  D2_SectionDAO gone;
  // An id above zero is taken as a stored one, so the save tries an update, finds no row 99 and
  // refuses. The text was set before that and is not taken back.
  gone.id = 99;
  const ResultMsg refused = gone.saveGeometryIDs({4});
  EXPECT_EQ(refused.code, 1);
  EXPECT_EQ(refused.message, "待update的DAO的ID，库内不存在，不能更新保存。");
  EXPECT_EQ(gone.geometryIDs, "4");
}

// Empty pieces between commas are skipped and not read as 0: "1,,2" gives 1 and 2, and "," gives
// nothing, while "0" does give 0. The 99 put in first shows that ids are appended and the list is
// not cleared.
TEST_F(SectionTest, TheGeometryIdListReadsEveryIdAfterWhatTheListHolds) {
  const struct {
    const char* text;
    std::list<int> read;
  } cases[] = {{"", {99}},          {"1,2,3", {99, 1, 2, 3}}, {"-1,7", {99, -1, 7}},
               {"1,,2", {99, 1, 2}}, {",", {99}},             {"0", {99, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    D2_SectionDAO section;
    section.geometryIDs = c.text;
    std::list<int> ids{99};
    const ResultMsg result = section.getGeometryIDs(ids);
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.message, "");
    EXPECT_EQ(ids, c.read);
  }
  // What the writer stores, the reader gives back.
  D2_SectionDAO section;
  ASSERT_EQ(section.saveGeometryIDs({}).code, 0);
  D2_SectionDAO* readBack = nullptr;
  ASSERT_EQ(D2_SectionDAO::FindByID(section.id, readBack).code, 0);
  // Takes ownership before the ASSERT, so the record is freed on every way out of the test.
  std::unique_ptr<D2_SectionDAO> owner(readBack);
  ASSERT_NE(readBack, nullptr);
  std::list<int> ids;
  readBack->getGeometryIDs(ids);
  EXPECT_TRUE(ids.empty());
}

// The eleven kinds of rule-check record a section owns, with the pair of
// section operations that serve each.
template <class Child, ResultMsg (D2_SectionDAO::*Add)(std::list<Child*>, int),
          ResultMsg (D2_SectionDAO::*Get)(std::list<Child*>&)>
struct Kind {
  using Type = Child;
  // The list is taken by value, so a test can pass its children in braces, and is then moved into
  // the section's own operation.
  static ResultMsg add(D2_SectionDAO& section, std::list<Child*> children, int flag) {
    return (section.*Add)(std::move(children), flag);
  }
  static ResultMsg get(D2_SectionDAO& section, std::list<Child*>& children) { return (section.*Get)(children); }
  // The horizontal stringer is the one kind that holds its owner in TransBulkheadID, so both its
  // field and its column differ from the others.
  static constexpr bool kStringer = std::is_same_v<Child, Csr_Tools_HoriStringerDAO>;
  // The two kinds whose rows also hold an owner kind, which their getters take into account.
  static constexpr bool kPsm = std::is_same_v<Child, Csr_PsmBuckleDAO> || std::is_same_v<Child, Csr_PsmSloshingDAO>;
  static const char* ownerColumn() { return kStringer ? "CTransBulkheadID_2" : "CSectionID_2"; }
};

using D2 = D2_SectionDAO;
using Kinds = ::testing::Types<
    Kind<Csr_PsmBuckleDAO, &D2::addCsr_PsmBuckleDAO, &D2::getCsr_PsmBuckleDAOList>,
    Kind<Csr_PsmSloshingDAO, &D2::addCsr_PsmSloshingDAO, &D2::getCsr_PsmSloshingDAOList>,
    Kind<Csr_Tools_CrossTieDAO, &D2::addCsr_Tools_CrossTieDAO, &D2::getCsr_Tools_CrossTieDAOList>,
    Kind<Csr_Tools_DeckTransverseDAO, &D2::addCsr_Tools_DeckTransverseDAO, &D2::getCsr_Tools_DeckTransverseDAOList>,
    Kind<Csr_Tools_DoubleBottomFloorsDAO, &D2::addCsr_Tools_DoubleBottomFloorsDAO,
         &D2::getCsr_Tools_DoubleBottomFloorsDAOList>,
    Kind<Csr_Tools_DoubleBottomGirdersDAO, &D2::addCsr_Tools_DoubleBottomGirdersDAO,
         &D2::getCsr_Tools_DoubleBottomGirdersDAOList>,
    Kind<Csr_Tools_HoriStringerDAO, &D2::addCsr_Tools_HoriStringerDAO, &D2::getCsr_Tools_HoriStringerDAOList>,
    Kind<Csr_Tools_PillarDAO, &D2::addCsr_Tools_PillarDAO, &D2::getCsr_Tools_PillarDAOList>,
    Kind<Csr_Tools_PsmGeneralBcDAO, &D2::addCsr_Tools_PsmGeneralBcDAO, &D2::getCsr_Tools_PsmGeneralBcDAOList>,
    Kind<Csr_Tools_SideTransversesDAO, &D2::addCsr_Tools_SideTransversesDAO, &D2::getCsr_Tools_SideTransversesDAOList>,
    Kind<Csr_Tools_VertiWebFrameDAO, &D2::addCsr_Tools_VertiWebFrameDAO, &D2::getCsr_Tools_VertiWebFrameDAOList>>;

// Runs each test below once for every entry of Kinds, on a stored section and on the table that
// the child's own mapper names.
template <class K>
class SectionChildrenTest : public SectionTest {
 protected:
  using Child = typename K::Type;

  void SetUp() override {
    SectionTest::SetUp();
    // The section must have a row first, since adding to one with id -1 or 0 is refused.
    ASSERT_EQ(section_.save(0).code, 0);
    ASSERT_GT(section_.id, 0);
    // The temporary mapper lives to the end of this statement, long enough for the name to be
    // copied into table_.
    table_ = std::unique_ptr<Mapper>(Child().createMapper())->entityInnerName;
  }

  // The owner the child's row holds: its id in the owner column, and for
  // the PSM checks the owner kind.
  static void own(Child& child, int ownerId, int kind) {
    // Decided at compile time, so only the branch that names this child's own owner field is
    // compiled.
    if constexpr (K::kStringer) {
      child.TransBulkheadID = ownerId;
    } else {
      child.SectionID = ownerId;
    }
    if constexpr (K::kPsm) child.OwnerType = kind;
  }

  // The child is committed at once, so calls made one after another on an empty table give rows 1,
  // 2, 3. The caller owns the result.
  static Child* storedChild(int ownerId, int kind) {
    auto* child = new Child();
    own(*child, ownerId, kind);
    EXPECT_EQ(child->save(0).code, 0);
    return child;
  }

  // "id|owner|kind" of every row, by id.
  Rows owners() const {
    // Kinds without an owner kind select a constant 0, so every kind gives rows of the same three
    // parts.
    const std::string kind = K::kPsm ? "COwnerType_6" : "0";
    return SectionTest::stored("SELECT id, " + std::string(K::ownerColumn()) + ", " + kind + " FROM \"" + table_ +
                               "\" ORDER BY id");
  }

  // Expected text in the form owners() gives: row(2, 51) is "2|51|0".
  static std::string row(int id, int owner, int kind = 0) {
    return std::to_string(id) + "|" + std::to_string(owner) + "|" + std::to_string(kind);
  }

  D2_SectionDAO section_;
  std::string table_;
};

// Names each typed suite after its child class instead of a bare index, so a failure shows which
// kind it concerns.
struct KindNames {
  template <class K>
  static std::string GetName(int) {
    return typename K::Type().GetDAOClassName();
  }
};
TYPED_TEST_SUITE(SectionChildrenTest, Kinds, KindNames);

TYPED_TEST(SectionChildrenTest, AnUnstoredSectionAddsNothingAndSaysSo) {
  using Child = typename TypeParam::Type;
  Child child;
  // Built for each kind, since the message carries the child's class name.
  const std::string expected = "无法执行！需要先将" + child.GetDAOClassName() + "保存，才能执行当前接口。";
  // -1 is the id of a new section; 0 counts as unstored as well. The flag makes no difference to
  // the refusal.
  for (int sectionId : {-1, 0}) {
    D2_SectionDAO unstored;
    unstored.id = sectionId;
    for (int flag : {0, 1}) {
      const ResultMsg result = TypeParam::add(unstored, {&child}, flag);
      EXPECT_EQ(result.code, 1);
      EXPECT_EQ(result.message, expected);
    }
  }
  EXPECT_EQ(child.id, -1);
  EXPECT_EQ(this->owners(), Rows{});
  std::unique_ptr<Child> fresh(new Child());
  // The child is compared with a fresh one column by column through the mapper, so an owner id
  // written before the refusal would show up.
  ITableData untouched, asNew;
  std::unique_ptr<Mapper> mapper(child.createMapper());
  mapper->toTableData(untouched, &child);
  mapper->toTableData(asNew, fresh.get());
  for (int i = 0; i < untouched.colCount; ++i) EXPECT_EQ(untouched.colValue[i], asNew.colValue[i]) << untouched.colName[i];
  EXPECT_EQ(pendingSql(), "");
}

// New and stored children, a null entry among them, and an unrelated row of
// the same table inserted before the call and still pending.
TYPED_TEST(SectionChildrenTest, NewChildrenGetTheIdsOfTheirOwnRows) {
  using Child = typename TypeParam::Type;
  const int owner = this->section_.id;
  std::unique_ptr<Child> before(this->storedChild(0, 1));      // row 1, the section takes it over
  std::unique_ptr<Child> otherOwner(this->storedChild(owner + 50, 0));  // row 2
  std::unique_ptr<Child> bulkhead(this->storedChild(owner, 1));         // row 3: a PSM bulkhead check lists apart
  Child unrelated;
  this->own(unrelated, 77, 0);
  // Left pending so that it is committed together with the children and takes row 4 ahead of them.
  // Ids handed out by counting from the first new row would be wrong by one.
  ASSERT_EQ(unrelated.save(1).code, 0);  // row 4, pending
  Child first, second;
  this->own(first, 12, 1);  // overwritten by the section
  this->own(second, 13, 1);

  // The null entry is skipped, and the child that already has row 1 is updated, so only two of the
  // four entries insert.
  const ResultMsg result = TypeParam::add(this->section_, {&first, before.get(), nullptr, &second}, 0);
  ASSERT_EQ(result.code, 0) << result.message;
  // Ids of all rows inserted by this commit, the unrelated one included; the updated row 1 is not
  // among them.
  EXPECT_EQ(result.message, "4;5;6");
  EXPECT_EQ(unrelated.id, -1);
  EXPECT_EQ(first.id, 5);
  EXPECT_EQ(second.id, 6);
  EXPECT_EQ(before->id, 1);
  EXPECT_EQ(pendingSql(), "");
  // Row 3 was not passed to the section, so a PSM child keeps its kind 1 there, whereas the rows
  // passed to it come out with kind 0.
  const int bulkheadKind = TypeParam::kPsm ? 1 : 0;
  EXPECT_EQ(this->owners(), (Rows{this->row(1, owner), this->row(2, owner + 50), this->row(3, owner, bulkheadKind),
                                  this->row(4, 77), this->row(5, owner), this->row(6, owner)}));

  // Saved again, a child updates its own row.
  ASSERT_EQ(first.save(0).code, 0);
  EXPECT_EQ(this->owners().size(), 6u);

  auto* held = new Child();
  std::list<Child*> listed{held};
  EXPECT_EQ(TypeParam::get(this->section_, listed).code, 0);
  EXPECT_EQ(listed.front(), held);
  std::set<int> ids;
  // Every listed record is deleted, the one held before the call too, but only the found ones
  // count towards the ids.
  for (Child* child : listed) {
    if (child != held) ids.insert(child->id);
    delete child;
  }
  // Row 3 has this section's id as its owner, but the PSM getters leave it out for its kind 1.
  // Rows 2 and 4 belong to other owners.
  EXPECT_EQ(ids, (TypeParam::kPsm ? std::set<int>{1, 5, 6} : std::set<int>{1, 3, 5, 6}));
}

TYPED_TEST(SectionChildrenTest, DeferredChildrenWaitForTheCallersCommit) {
  using Child = typename TypeParam::Type;
  Child first, second;
  // With flag 1 the children are only queued: they keep id -1, and the file has no row until
  // updateCommit reports "1;2".
  EXPECT_EQ(TypeParam::add(this->section_, {&first, &second}, 1).code, 0);
  EXPECT_EQ(first.id, -1);
  EXPECT_EQ(second.id, -1);
  EXPECT_EQ(this->owners(), Rows{});
  EXPECT_EQ(MarvaneNew::updateCommit().message, "1;2");
  EXPECT_EQ(this->owners(), (Rows{this->row(1, this->section_.id), this->row(2, this->section_.id)}));

  const ResultMsg none = TypeParam::add(this->section_, {}, 1);
  EXPECT_EQ(none.code, 0);
  EXPECT_EQ(none.message, "");
}

// Uses pillars alone, to follow the commit and its failures apart from the differences between
// kinds.
class SectionChildFaultTest : public SectionTest {
 protected:
  void SetUp() override {
    SectionTest::SetUp();
    ASSERT_EQ(section_.save(0).code, 0);
  }
  Rows pillars() const { return stored("SELECT id, CSectionID_2 FROM T_Csr_Tools_Pillar_2 ORDER BY id"); }

  D2_SectionDAO section_;
};

TEST_F(SectionChildFaultTest, AnEmptyListStillCommitsWhatIsPending) {
  D2_SectionDAO other;
  // Pending when the empty list is added, so the "2" in the result is the id of this other
  // section.
  ASSERT_EQ(other.save(1).code, 0);
  const ResultMsg result = section_.addCsr_Tools_PillarDAO({}, 0);
  EXPECT_EQ(result.code, 0);
  EXPECT_EQ(result.message, "2");
  EXPECT_EQ(stored("SELECT count(*) FROM T_D2_Section_14"), Rows{"2"});
}

TEST_F(SectionChildFaultTest, TheFirstFailedSaveIsTheResultAndTheOthersAreStored) {
  Csr_Tools_PillarDAO first, gone, last;
  gone.id = 40;  // no such row
  // After the deferred pass first and last still have id -1, so the second pass inserts them
  // again. That makes four rows, and the objects get the ids of the later two, 3 and 4.
  for (int flag : {1, 0}) {
    SCOPED_TRACE(flag);
    const ResultMsg result = section_.addCsr_Tools_PillarDAO({&first, &gone, &last}, flag);
    EXPECT_EQ(result.code, 1);
    EXPECT_EQ(result.message, "待update的DAO的ID，库内不存在，不能更新保存。");
  }
  // The deferred pair and then the committed pair were stored; only the
  // second pair had new records when the commit came.
  EXPECT_EQ(first.id, 3);
  EXPECT_EQ(last.id, 4);
  EXPECT_EQ(gone.id, 40);
  const std::string owner = std::to_string(section_.id);
  EXPECT_EQ(pillars(), (Rows{"1|" + owner, "2|" + owner, "3|" + owner, "4|" + owner}));
}

TEST_F(SectionChildFaultTest, AFailedCommitGivesNoIds) {
  Csr_Tools_PillarDAO first, second;
  // Aimed at the Sync calls of the work file, so the children are accepted and it is the commit
  // that fails.
  FaultVfs::arm({FaultVfs::Call::Sync, 1, true, false, work_});
  const ResultMsg result = section_.addCsr_Tools_PillarDAO({&first, &second}, 0);
  // Must be above zero, or the fault never came into play and the test would prove nothing. It is
  // also disarmed before pillars() reads the file.
  EXPECT_GT(FaultVfs::disarm(), 0);
  EXPECT_NE(result.code, 0);
  EXPECT_NE(result.message, "");
  EXPECT_EQ(first.id, -1);
  EXPECT_EQ(second.id, -1);
  EXPECT_EQ(pillars(), Rows{});
}

}  // namespace
}  // namespace MarvaneSpace
