// The folder-to-delete queue and the operator table of the project-manage database.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "core/DAOFinder.h"
#include "workspace/FolderToDelDAO.h"
#include "workspace/SoftwareOperatorDAO.h"
#include "workspace/WorkFiles.h"

namespace MarvaneSpace {
namespace {

namespace fs = std::filesystem;

// The finder fills a list of base-class pointers, which owned() turns into typed owning ones. A
// failed lookup is reported but does not stop the test, so callers check the size before they
// index.
std::vector<std::unique_ptr<FolderToDelDAO>> queued() {
  std::list<DAO*> found;
  EXPECT_EQ(DAOFinder().findAll("FolderToDelDAO", found, nullptr).code, 0);
  return owned<FolderToDelDAO>(found);
}

using FolderQueueTest = TestWorld;

TEST_F(FolderQueueTest, ANewRecordStoresABlankInBothColumns) {
  FolderToDelDAO fresh;
  EXPECT_EQ(fresh.TimeStamp, " ");
  EXPECT_EQ(fresh.Path, " ");
  EXPECT_EQ(fresh.name, "new DAO");
  ASSERT_EQ(fresh.save(0).code, 0);
  const auto rows = queued();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->TimeStamp, " ");
  EXPECT_EQ(rows[0]->Path, " ");
}

TEST_F(FolderQueueTest, DelselfRemovesTheFolderThenTheRow) {
  fs::create_directories("doomed/inner");
  std::ofstream("doomed/inner/file") << "x";
  // The second folder never existed: delself must still succeed and drop the row, or such a record
  // would stay queued for good.
  for (const std::string path : {scratch_->path() + "doomed", scratch_->path() + "never-there"}) {
    FolderToDelDAO record;
    record.Path = path;
    ASSERT_EQ(record.save(0).code, 0);
    ASSERT_EQ(record.delself(0).code, 0) << path;
    EXPECT_EQ(record.id, -1);
    EXPECT_FALSE(fs::exists(path));
  }
  EXPECT_TRUE(queued().empty());
}

TEST_F(FolderQueueTest, RegisteringAPathTwiceQueuesItOnce) {
  // The apostrophe would end a quoted SQL text early, so this path tests the quoting in both the
  // duplicate check and the insert.
  for (const std::string path : {std::string("/data/old project"), std::string("/data/it's")}) {
    ASSERT_EQ(FolderToDelDAO::registerFolderToDel(path).code, 0);
    const ResultMsg again = FolderToDelDAO::registerFolderToDel(path);
    EXPECT_EQ(again.code, 0);
    EXPECT_EQ(again.message, "");
  }
  const auto rows = queued();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1]->Path, "/data/it's");
  // Strictly less: two registrations in quick succession must still get different stamps that
  // ascend as text.
  EXPECT_LT(rows[0]->TimeStamp, rows[1]->TimeStamp);
}

TEST_F(FolderQueueTest, PurgeKeepsTheTwoQueuedLast) {
  // An empty queue counts as success with no message.
  const ResultMsg nothing = FolderToDelDAO::purgeFoldersToDel();
  EXPECT_EQ(nothing.code, 0);
  EXPECT_EQ(nothing.message, "");
  for (const char* name : {"first", "second", "third"}) {
    fs::create_directory(name);
    ASSERT_EQ(FolderToDelDAO::registerFolderToDel(scratch_->path() + name).code, 0);
  }
  // Three are queued and two are kept, so this call removes exactly one, the oldest.
  ASSERT_EQ(FolderToDelDAO::purgeFoldersToDel().code, 0);
  EXPECT_FALSE(fs::exists("first"));
  EXPECT_TRUE(fs::exists("second"));
  EXPECT_TRUE(fs::exists("third"));
  ASSERT_EQ(queued().size(), 2u);

  // With just two rows left there is no surplus, so a repeated purge changes nothing.
  ASSERT_EQ(FolderToDelDAO::purgeFoldersToDel().code, 0);
  EXPECT_EQ(queued().size(), 2u);
}

using OperatorTest = TestWorld;

TEST_F(OperatorTest, OperatorsAreNamedAndListedWithoutAFailureCode) {
  std::list<SoftwareOperatorDAO*> found;
  // The caller owns the records put into the list, hence the delete at the end of the test.
  EXPECT_EQ(SoftwareOperatorDAO::FindAll(found), 0);
  EXPECT_TRUE(found.empty());

  SoftwareOperatorDAO fresh;
  EXPECT_EQ(fresh.name, "new operator");
  EXPECT_EQ(fresh.daoType, 1);
  fresh.name = "Wang";
  ASSERT_EQ(fresh.save(0).code, 0);
  EXPECT_EQ(SoftwareOperatorDAO::FindAll(found), 0);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found.front()->name, "Wang");
  delete found.front();
}

}  // namespace
}  // namespace MarvaneSpace
