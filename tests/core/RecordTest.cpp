/*
 * Runs record objects against a real work database and checks their saves, deletes, finds, blob
 * columns, log lines and message bytes. RecordTest opens a new work file before each test;
 * rowCount() reads the table through the current session and committedIds() through a second
 * connection, so comparing them tells a pending change from a committed one. In save(), delself()
 * and delAll() the argument 0 commits inside the call, while 1 leaves the change pending until
 * MarvaneNew::updateCommit(). The RecordBases tests open no database and check defaults and the
 * results of records without a mapper.
 */
#include <gtest/gtest.h>

#include <list>
#include <map>

#include "MVNService/InstanceDataManager.h"
#include "MVNService/MVNSession.h"
#include "StoredFile.h"
#include "TestWorld.h"
#include "core/DAOFinder.h"
#include "core/Mapper.h"
#include "core/SectionChildDAO.h"
#include "core/dataDictionaryDAO.h"
#include "core/totalDAO.h"
#include "workspace/BlobTestDAO.h"

namespace MarvaneSpace {
namespace {

class RecordTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    workFile_ = openNewWorkFile();
    // Drops what the setup logged, so that later contains() checks, above all the negative ones,
    // see just the lines the test itself causes.
    log_->clear();
  }

  // The ids of the committed rows, read over a connection of its own.
  std::vector<std::string> committedIds() const {
    return StoredFile::rows(workFile_, "SELECT id FROM T_BlobTest_114 ORDER BY id");
  }

  std::string workFile_;

  // With flag 0 the row is committed on return and, when nothing else is pending, the record holds
  // its new id. The caller owns the pointer; a failed save is reported but the record is still
  // returned.
  static BlobTestDAO* stored(int intData) {
    auto* record = new BlobTestDAO();
    record->IntData = intData;
    EXPECT_EQ(record->save(0).code, 0);
    return record;
  }

  // Sees the session's own uncommitted changes: after delself(1) on one of four rows it gives 3,
  // while committedIds() still lists four. It dereferences the current session, so a work database
  // must be open.
  static std::size_t rowCount() {
    std::list<ITableData> rows;
    MarvaneNew::getCurrentWorkDBIDM()->getITableData("T_BlobTest_114", {}, rows, nullptr);
    return rows.size();
  }
};

TEST(RecordBases, DefaultsAndClassNames) {
  DAO plain;
  subDBDAO work;
  totalDAO projectManage;
  dataDictionaryDAO dictionary;
  SectionChildDAO child;
  BlobTestDAO blob;
  const std::pair<DAO*, int> kinds[] = {{&plain, 0}, {&work, 2}, {&projectManage, 1},
                                        {&dictionary, 0}, {&child, 2}, {&blob, 2}};
  for (const auto& kind : kinds) {
    EXPECT_EQ(kind.first->id, -1);
    EXPECT_EQ(kind.first->name, "new DAO");
    EXPECT_EQ(kind.first->daoType, kind.second);
  }
  EXPECT_EQ(child.sectionID, -1);
  EXPECT_EQ(blob.GetDAOClassName(), "BlobTestDAO");
  EXPECT_EQ(child.GetDAOClassName(), "SectionChildDAO");
  EXPECT_EQ(static_cast<DAO&>(blob).GetDAOClassName(), "BlobTestDAO");
}

TEST(RecordBases, WithoutAMapperEveryOperationFailsTheSameWay) {
  subDBDAO plain;
  for (const ResultMsg& result : {plain.save(0), plain.delself(0), plain.delAll(1)}) {
    EXPECT_EQ(result.code, 1);
    EXPECT_EQ(result.message, "createMapper失败");
  }
  SectionChildDAO child;
  EXPECT_EQ(child.delAllBySectionID(7, 0).message, "createMapper失败");

  // A missing mapper does not make the conversion fail: the code is 0 and only the message tells.
  // The map is emptied first, so "stale" is gone and just _ID remains.
  std::map<std::string, std::string> values{{"stale", "x"}};
  const ResultMsg mapped = plain.toMapData(values);
  EXPECT_EQ(mapped.code, 0);
  EXPECT_EQ(mapped.message, "createMapper()不成功. daoType = 2");
  EXPECT_EQ(values, (std::map<std::string, std::string>{{"_ID", "-1"}}));
  DAO* untouched = &plain;
  EXPECT_EQ(plain.transfromMapData(values, untouched).code, 0);
  EXPECT_EQ(untouched, &plain);
}

// The messages are GBK bytes, whatever charset the tests themselves are
// compiled with: each expected text is written out byte by byte.
TEST_F(RecordTest, MessagesAreGbkBytes) {
  subDBDAO plain;
  std::map<std::string, std::string> values;
  BlobTestDAO ghost;
  // An id other than -1 sends save() down its update path, and a new work file has no row 5 to
  // update.
  ghost.id = 5;
  const std::string missing = scratch_->path() + "absent.QRTP";
  // The initialisers run from top to bottom, and that order matters: ghost.save() needs the open
  // work file, which the last entry closes.
  const struct {
    const char* what;
    std::string message;
    // The literals are split before some letters because a hex escape swallows the hex digits
    // after it: "\xc4DAO" would be read as the single escape \xc4DA followed by O.
    std::string gbk;
  } cases[] = {
      {"no mapper", plain.save(0).message, "createMapper\xca\xa7\xb0\xdc"},
      {"no mapper in a map conversion", plain.toMapData(values).message,
       "createMapper()\xb2\xbb\xb3\xc9\xb9\xa6. daoType = 2"},
      {"update of a missing row", ghost.save(0).message,
       "\xb4\xfd" "update" "\xb5\xc4" "DAO" "\xb5\xc4" "ID\xa3\xac\xbf\xe2\xc4\xda\xb2\xbb\xb4\xe6\xd4\xda\xa3\xac"
       "\xb2\xbb\xc4\xdc\xb8\xfc\xd0\xc2\xb1\xa3\xb4\xe6\xa1\xa3"},
      {"missing work file", MarvaneNew::setCurrentWorkDB(missing, 1).message,
       "\xd6\xb8\xb6\xa8\xca\xfd\xbe\xdd\xce\xc4\xbc\xfe\xb2\xbb\xb4\xe6\xd4\xda\xa3\xa1\xc2\xb7\xbe\xb6\xce\xaa\xa3\xba " +
           missing},
      {"work database closed", MarvaneNew::setCurrentWorkDB("", 1).message,
       "currWorkDBIDM \xd2\xd1\xbe\xad\xca\xcd\xb7\xc5\xd6\xc3\xbf\xd5\xa1\xa3"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.message, c.gbk) << c.what;
  EXPECT_TRUE(log_->contains("T_BlobTest_114DAO::save() : \xb4\xfd" "update"));
}

TEST_F(RecordTest, ImmediateInsertTakesItsIdFromTheCommit) {
  std::unique_ptr<BlobTestDAO> first(stored(1));
  EXPECT_EQ(first->id, 1);
  EXPECT_TRUE(log_->contains("RUN:T_BlobTest_114::save()"));
  EXPECT_TRUE(log_->contains(">------------Insert 用时 time200 - time1: "));
  EXPECT_TRUE(log_->contains("RUN_END:T_BlobTest_114::save()"));

  // With other inserts pending the commit names several ids: the id stays.
  BlobTestDAO deferred, immediate;
  EXPECT_EQ(deferred.save(1).code, 0);
  EXPECT_EQ(deferred.id, -1);
  EXPECT_EQ(immediate.save(0).code, 0);
  EXPECT_EQ(immediate.id, -1);
  EXPECT_EQ(rowCount(), 3u);
}

TEST_F(RecordTest, DeferredSavesGetTheirIdsFromUpdateCommitInOrder) {
  std::vector<std::unique_ptr<BlobTestDAO>> records;
  for (int i = 0; i < 3; ++i) {
    records.push_back(std::make_unique<BlobTestDAO>());
    records.back()->IntData = 10 + i;
    records.back()->save(1);
  }
  EXPECT_FALSE(log_->contains("SQL: "));
  // The commit message carries the new ids joined by semicolons, in the order of the saves. ids[i]
  // therefore belongs to the i-th record, which the loop confirms by finding IntData 10, 11 and
  // 12.
  const std::vector<int> ids = DAO::returnMsgToVId(MarvaneNew::updateCommit().message);
  ASSERT_EQ(ids.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    BlobTestDAO* found = nullptr;
    BlobTestDAO::FindByID(ids[static_cast<std::size_t>(i)], found);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->IntData, 10 + i);
    delete found;
  }
  EXPECT_EQ(DAO::returnMsgToVId("12;13;14"), (std::vector<int>{12, 13, 14}));
  EXPECT_TRUE(DAO::returnMsgToVId("").empty());
}

TEST_F(RecordTest, UpdateOfAMissingRowWritesNothing) {
  BlobTestDAO ghost;
  ghost.id = 5;
  const ResultMsg result = ghost.save(0);
  EXPECT_EQ(result.code, 1);
  EXPECT_EQ(result.message, "待update的DAO的ID，库内不存在，不能更新保存。");
  EXPECT_TRUE(log_->contains("T_BlobTest_114DAO::save() : 待update的DAO的ID"));
  EXPECT_TRUE(log_->contains("RUN_END:T_BlobTest_114::save()"));
  // 用时 marks the timing line of a save that wrote; its absence here shows that the call stopped
  // before the update, while RUN_END is still logged on this path.
  EXPECT_FALSE(log_->contains("用时"));
  EXPECT_EQ(rowCount(), 0u);
}

TEST_F(RecordTest, FoundRecordsUpdateInPlace) {
  std::unique_ptr<BlobTestDAO> record(stored(1));
  record->IntData = 2;
  EXPECT_EQ(record->save(0).code, 0);
  EXPECT_TRUE(log_->contains(">------------Update 用时: "));
  std::list<BlobTestDAO*> found;
  BlobTestDAO::FindAll(found);
  // FindAll appends and builds new objects on each call, so one row gives two pointers with
  // different addresses, and the test deletes both.
  BlobTestDAO::FindAll(found);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_NE(found.front(), found.back());
  EXPECT_EQ(found.front()->IntData, 2);
  EXPECT_EQ(rowCount(), 1u);
  for (auto* r : found) delete r;
}

TEST_F(RecordTest, FindByIDLeavesThePointerAloneWhenNothingIsFound) {
  std::unique_ptr<BlobTestDAO> record(stored(3));
  BlobTestDAO* pointer = nullptr;
  EXPECT_EQ(BlobTestDAO::FindByID(99, pointer).code, 0);
  EXPECT_EQ(pointer, nullptr);
  pointer = record.get();
  BlobTestDAO::FindByID(99, pointer);
  EXPECT_EQ(pointer, record.get());

  // The generic finder deletes what its pointer held, found or not.
  DAO* held = new BlobTestDAO();
  EXPECT_EQ(DAOFinder().findByID("BlobTestDAO", 99, held).code, 0);
  EXPECT_EQ(held, nullptr);
}

TEST_F(RecordTest, DeletesCommitAtOnceOrWaitForTheNextCommit) {
  using Ids = std::vector<std::string>;
  std::vector<std::unique_ptr<BlobTestDAO>> records;
  for (int i = 1; i <= 4; ++i) records.emplace_back(stored(i));
  ASSERT_EQ(committedIds(), (Ids{"1", "2", "3", "4"}));

  // Deferred: the delete is accepted and the id let go at once, but the row
  // stays in the file until the session is committed.
  EXPECT_EQ(records[0]->delself(1).code, 0);
  EXPECT_EQ(records[0]->id, -1);
  EXPECT_TRUE(log_->contains("RUN:T_BlobTest_114::delself(1)"));
  EXPECT_EQ(committedIds(), (Ids{"1", "2", "3", "4"}));
  EXPECT_EQ(rowCount(), 3u);  // the session sees its own pending delete
  ASSERT_EQ(MarvaneNew::updateCommit().code, 0);
  EXPECT_EQ(committedIds(), (Ids{"2", "3", "4"}));

  // Immediate: the row is gone from the file when the call returns.
  EXPECT_EQ(records[1]->delself(0).code, 0);
  EXPECT_EQ(records[1]->id, -1);
  EXPECT_EQ(committedIds(), (Ids{"3", "4"}));

  // delAll empties the table, whichever record it is called on: rows 3 and 4 both go, though the
  // record keeps its id 3.
  EXPECT_EQ(records[2]->delAll(1).code, 0);
  EXPECT_EQ(records[2]->id, 3);  // the record itself is not changed
  EXPECT_EQ(committedIds(), (Ids{"3", "4"}));
  EXPECT_EQ(rowCount(), 0u);
  ASSERT_EQ(MarvaneNew::updateCommit().code, 0);
  EXPECT_TRUE(committedIds().empty());

  std::unique_ptr<BlobTestDAO> last(stored(5));
  EXPECT_EQ(last->delAll(0).code, 0);
  // The empty table did not start again at 1: the id follows the four deleted rows.
  EXPECT_EQ(last->id, 5);
  EXPECT_TRUE(committedIds().empty());
}

TEST_F(RecordTest, AFailedWriteIsNotHiddenByTheCommitThatFollows) {
  // The configuration file has no record tables: the insert is refused while
  // the commit that follows it succeeds.
  MarvaneNew::setCurrentWorkDB(configPath_, 0);
  BlobTestDAO record;
  const ResultMsg result = record.save(0);
  EXPECT_NE(result.code, 0);
  EXPECT_NE(result.message.find("T_BlobTest_114"), std::string::npos);
  EXPECT_EQ(record.id, -1);
  EXPECT_TRUE(log_->contains("T_BlobTest_114DAO::insert()::commit()"));
  // Set by hand so that delself has a row to name. A failed delete keeps the id, whereas a
  // successful one resets it to -1.
  record.id = 1;
  EXPECT_NE(record.delself(0).code, 0);
  EXPECT_EQ(record.id, 1);
  EXPECT_NE(record.delAll(0).code, 0);
}

TEST_F(RecordTest, OperationsWithoutAWorkDatabaseFailClearly) {
  // An empty path releases the work database, so the calls below have no session and must return
  // code 1 instead of reaching for one.
  MarvaneNew::setCurrentWorkDB("", 1);
  BlobTestDAO record;
  EXPECT_EQ(record.save(0).code, 1);
  EXPECT_EQ(record.delself(0).code, 1);
  std::list<BlobTestDAO*> found;
  EXPECT_EQ(BlobTestDAO::FindAll(found).code, 1);
  EXPECT_TRUE(found.empty());
  char* data = nullptr;
  int count = 0;
  EXPECT_EQ(record.getBlobCharPrtData(data, count).code, 1);
}

TEST_F(RecordTest, BlobsTravelBesideTheMappedColumn) {
  std::unique_ptr<BlobTestDAO> record(stored(1));
  // The zero byte shows that the count, not a terminator, bounds the blob: as a C string this text
  // would end after 'a'.
  char text[] = {'a', '\0', 'b', 'c'};
  double numbers[] = {1.5, -0.0, 1e300};
  EXPECT_EQ(record->saveBlobCharPrtData(text, 4).code, 0);
  EXPECT_EQ(record->saveDoublePrtData(numbers, 3).code, 0);
  EXPECT_TRUE(log_->contains("开始执行：BlobTestDAO::saveBlobCharPrtData()"));
  MarvaneNew::updateCommit();

  record->IntData = 2;
  record->save(0);  // must leave the blobs alone
  char* readText = nullptr;
  int count = 0;
  EXPECT_EQ(record->getBlobCharPrtData(readText, count).code, 0);
  ASSERT_EQ(count, 4);
  EXPECT_EQ(std::string(readText, 4), std::string(text, 4));
  double* readNumbers = nullptr;
  EXPECT_EQ(record->getDoublePrtData(readNumbers, count).code, 0);
  ASSERT_EQ(count, 3);
  EXPECT_EQ(readNumbers[2], 1e300);
  EXPECT_TRUE(log_->contains("执行结束：BlobTestDAO::getDoublePrtData() "));

  std::unique_ptr<BlobTestDAO> empty(stored(2));
  // For a row without a blob the call succeeds, leaves the passed pointer alone and sets count,
  // still 3 from the read above, to 0.
  char* kept = text;
  EXPECT_EQ(empty->getBlobCharPrtData(kept, count).code, 0);
  EXPECT_EQ(kept, text);
  EXPECT_EQ(count, 0);
}

}  // namespace
}  // namespace MarvaneSpace
