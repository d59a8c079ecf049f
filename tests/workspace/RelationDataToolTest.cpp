// Linking and unlinking records by id with the relation tool.

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "MVNService/InstanceDataManager.h"
#include "TestWorld.h"
#include "core/RelationDataTool.h"
#include "workspace/BlobTestDAO.h"

namespace MarvaneSpace {
namespace {

// Records of the blob test table; IntData serves as the reference field.
class RelationDataToolTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    openNewWorkFile();
  }

  static BlobTestDAO saved(int intData = 0) {
    BlobTestDAO record;
    record.IntData = intData;
    EXPECT_EQ(record.save(0).code, 0);
    return record;
  }

  // The reference as stored, -2 when the row is missing.
  static int storedReference(int id) {
    BlobTestDAO* found = nullptr;
    BlobTestDAO::FindByID(id, found);
    std::unique_ptr<BlobTestDAO> owner(found);
    return found ? found->IntData : -2;
  }

  static void expectRefused(const ResultMsg& result, const char* text) {
    EXPECT_EQ(result.code, 1);
    EXPECT_EQ(result.message, text);
  }
};

TEST_F(RelationDataToolTest, Save11SavesANewOtherRecordFirst) {
  BlobTestDAO owner = saved();
  BlobTestDAO other;
  RelationDataTool tool(&owner);
  ASSERT_EQ(tool.save11(&other, owner.IntData).code, 0);
  EXPECT_GT(other.id, 0);
  EXPECT_EQ(owner.IntData, other.id);
  EXPECT_EQ(storedReference(owner.id), other.id);

  ASSERT_EQ(tool.remove11(&other, owner.IntData).code, 0);
  EXPECT_EQ(storedReference(owner.id), -1);
}

TEST_F(RelationDataToolTest, Save11ChecksTheOtherRecordBeforeTheOwner) {
  BlobTestDAO unsavedOwner;
  BlobTestDAO other;
  RelationDataTool tool(&unsavedOwner);
  expectRefused(tool.save11(nullptr, unsavedOwner.IntData), "RUN_FAIL_UNNULL_INPUT");
  expectRefused(tool.save11(&other, unsavedOwner.IntData), "RUN_FAIL_UNSAVEDPARENT");
  EXPECT_EQ(other.id, -1);
}

TEST_F(RelationDataToolTest, Save11rSavesTheOwnerAndTheOtherRecord) {
  BlobTestDAO owner;
  BlobTestDAO other;
  RelationDataTool tool(&owner);
  expectRefused(tool.save11r(nullptr, other.IntData), "RUN_ERROR_INPUT");
  ASSERT_EQ(tool.save11r(&other, other.IntData).code, 0);
  EXPECT_GT(owner.id, 0);
  EXPECT_EQ(storedReference(other.id), owner.id);

  int wrongReference = 12345;
  expectRefused(tool.remove11r(&other, wrongReference), "RUN_ERROR_INPUT");
  ASSERT_EQ(tool.remove11r(&other, other.IntData).code, 0);
  EXPECT_EQ(storedReference(other.id), -1);
}

TEST_F(RelationDataToolTest, OneToManyHonoursTheCommitFlag) {
  BlobTestDAO owner = saved();
  BlobTestDAO pending;
  RelationDataTool tool(&owner);
  ASSERT_EQ(tool.add1N(&pending, pending.IntData, 1).code, 0);
  EXPECT_EQ(pending.IntData, owner.id);
  EXPECT_EQ(pending.id, -1);
  const std::vector<int> ids = DAO::returnMsgToVId(MarvaneNew::updateCommit().message);
  ASSERT_EQ(ids.size(), 1u);
  EXPECT_EQ(storedReference(ids[0]), owner.id);

  BlobTestDAO child = saved();
  ASSERT_EQ(tool.add1N(&child, child.IntData, 0).code, 0);
  EXPECT_EQ(storedReference(child.id), owner.id);
  ASSERT_EQ(tool.remove1N(&child, child.IntData, 0).code, 0);
  EXPECT_EQ(storedReference(child.id), -1);
  expectRefused(tool.remove1N(&child, child.IntData, 0), "RUN_ERROR_INPUT");  // no longer linked
  expectRefused(tool.add1N(nullptr, child.IntData, 0), "RUN_ERROR_INPUT");
}

TEST_F(RelationDataToolTest, AnUnsavedOwnerOrNoOwner) {
  BlobTestDAO unsavedOwner;
  BlobTestDAO other = saved(7);
  RelationDataTool tool(&unsavedOwner);
  for (const ResultMsg& result : {tool.remove11(&other, unsavedOwner.IntData), tool.remove11r(&other, other.IntData)}) {
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.message, "");
  }
  EXPECT_EQ(other.IntData, 7);
  EXPECT_EQ(unsavedOwner.id, -1);
  expectRefused(tool.remove1N(&other, other.IntData, 0), "RUN_ERROR_INPUT");
  expectRefused(tool.add1N(&other, other.IntData, 0), "RUN_ERROR_INPUT");

  RelationDataTool ownerless;
  EXPECT_EQ(ownerless.ownerDAO, nullptr);
  int reference = 0;
  for (const ResultMsg& result : {ownerless.save11(&other, reference), ownerless.save11r(&other, reference),
                                  ownerless.add1N(&other, reference, 0), ownerless.remove11(&other, reference),
                                  ownerless.remove11r(&other, reference), ownerless.remove1N(&other, reference, 0)}) {
    expectRefused(result, "RUN_ERROR_INPUT");
  }
  EXPECT_EQ(reference, 0);
}

TEST_F(RelationDataToolTest, FilterAndDelListSplitsByIdAndDefersTheDeletes) {
  for (const int keepRows : {1, 0}) {
    std::vector<BlobTestDAO> stored;
    std::vector<int> ids;
    for (int i = 0; i < 4; ++i) {
      stored.push_back(saved(i));
      ids.push_back(stored.back().id);
    }
    BlobTestDAO newTwo = stored[1];  // the same row, as the host edited it
    std::list<DAO*> oldList{&stored[0], &stored[1], &stored[2]};
    std::list<DAO*> newList{&newTwo, &stored[3]};
    std::list<DAO*> kept, removed;
    const ResultMsg result = RelationDataTool().filterAndDelList(oldList, newList, kept, removed, keepRows);
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(kept, (std::list<DAO*>{&newTwo, &stored[3]}));
    EXPECT_EQ(removed, (std::list<DAO*>{&stored[0], &stored[2]}));
    EXPECT_EQ(stored[0].id, keepRows ? ids[0] : -1);
    MarvaneNew::updateCommit();
    const std::vector<int> expected = keepRows ? std::vector<int>{0, 1, 2, 3} : std::vector<int>{-2, 1, -2, 3};
    std::vector<int> references;
    for (int id : ids) references.push_back(storedReference(id));
    EXPECT_EQ(references, expected) << keepRows;
  }
}

TEST_F(RelationDataToolTest, UnsavedRecordsMatchEachOther) {
  BlobTestDAO oldNew, firstNew, secondNew;
  std::list<DAO*> oldList{&oldNew};
  std::list<DAO*> newList{&firstNew, &secondNew};
  std::list<DAO*> kept, removed;
  EXPECT_EQ(RelationDataTool().filterAndDelList(oldList, newList, kept, removed, 0).code, 0);
  EXPECT_EQ(kept, std::list<DAO*>{&firstNew});
  EXPECT_TRUE(removed.empty());
}

}  // namespace
}  // namespace MarvaneSpace
