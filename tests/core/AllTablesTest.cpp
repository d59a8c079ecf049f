// Every declared table, through the factory, the mapper and storage.

#include <gtest/gtest.h>

#include <memory>

#include "MVNService/InstanceDataManager.h"
#include "MVNService/StringHelper.h"
#include "TestWorld.h"
#include "core/DAO.h"
#include "core/DAOFinder.h"
#include "core/Mapper.h"
#include "core/TableRegistry.h"

namespace MarvaneSpace {
namespace {

// The parameter is a pointer to a registry entry, so the registered tables must outlive the tests.
class AllTablesTest : public TestWorld,
                      public ::testing::WithParamInterface<const RegisteredTable*> {
 protected:
  // The base set-up runs first, because a work file can be opened only in a world that has
  // started.
  void SetUp() override {
    TestWorld::SetUp();
    openNewWorkFile();
  }
};

// A row where every mapped column holds a value of its own.
ITableData distinctValues(Mapper& mapper, DAO& prototype) {
  // Distinct values per column expose mix-ups: column 0 gets 1000 if it is an integer and column 1
  // gets 1001.
  ITableData row;
  mapper.toTableData(row, &prototype);
  for (int i = 0; i < row.colCount; ++i) {
    switch (row.colType[i]) {
      case 1: row.colValue[i] = StringHelper::int2String(1000 + i); break;
      // The tiny addend needs twelve decimals: column 0 holds 0.100000000001, which a shorter text
      // form would lose.
      case 3: row.colValue[i] = StringHelper::doubleTostring(0.1 * (i + 1) + 1e-12); break;
      // Quotes and Chinese characters check that text survives storage unchanged.
      default: row.colValue[i] = "text '" + std::to_string(i) + "' 中文"; break;
    }
  }
  return row;
}

TEST_P(AllTablesTest, EveryColumnReadsBackAsStored) {
  const RegisteredTable& table = *GetParam();
  DAO* made = nullptr;
  ASSERT_EQ(DAO::CreateInstancePtr(table.className, made).code, 0);
  std::unique_ptr<DAO> prototype(made);
  // Code 0 alone proves nothing, since an unknown class name also returns 0 and leaves the pointer
  // null.
  ASSERT_NE(prototype, nullptr);
  EXPECT_EQ(prototype->GetDAOClassName(), table.className);
  std::unique_ptr<Mapper> mapper(prototype->createMapper());
  ASSERT_NE(mapper, nullptr);
  EXPECT_EQ(mapper->entityInnerName, table.innerName);

  // The row holds exactly the declared columns, in order, never "id".
  std::vector<ColumnSchema> mapped;
  for (const ColumnSchema& column : table.columns) {
    if (column.kind <= kColumnDouble) mapped.push_back(column);
  }
  // Strictly less, to leave one slot for the "id" column that a stored row adds.
  ASSERT_LT(mapped.size(), static_cast<std::size_t>(kTableDataColumns)) << "a row read back holds \"id\" too";
  ITableData fresh;
  ASSERT_EQ(mapper->toTableData(fresh, prototype.get()), 0);
  EXPECT_EQ(fresh.tableName, table.innerName);
  ASSERT_EQ(fresh.colCount, static_cast<int>(mapped.size()));
  for (int i = 0; i < fresh.colCount; ++i) {
    EXPECT_EQ(fresh.colName[i], mapped[static_cast<std::size_t>(i)].name);
    EXPECT_EQ(fresh.colType[i], mapped[static_cast<std::size_t>(i)].kind);
    EXPECT_NE(fresh.colName[i], "id");
  }
  EXPECT_EQ(fresh.colName[fresh.colCount], "");
  ITableData untouched;
  // A null record returns 1 and leaves the row at its initial column count of -1.
  EXPECT_EQ(mapper->toTableData(untouched, nullptr), 1);
  EXPECT_EQ(untouched.colCount, -1);

  const ITableData row = distinctValues(*mapper, *prototype);
  std::unique_ptr<DAO> record(mapper->fromTableData(row));
  ITableData asMapped;
  mapper->toTableData(asMapped, record.get());
  for (int i = 0; i < asMapped.colCount; ++i) {
    EXPECT_EQ(asMapped.colValue[i], row.colValue[i]) << table.className << " " << asMapped.colName[i];
  }
  // Only tables of the work database are saved and found again by id; for the others the mapping
  // alone is tested.
  if (table.database == TableDatabase::Work) {
    ASSERT_EQ(record->save(0).code, 0) << table.className;
    ASSERT_GT(record->id, 0);
  }
  DAO* found = nullptr;
  if (table.database == TableDatabase::Work) {
    ASSERT_EQ(DAOFinder().findByID(table.className, record->id, found).code, 0);
  } else {
    // Maps the same row a second time, so the comparison below has an independent record.
    found = mapper->fromTableData(row);
  }
  std::unique_ptr<DAO> readBack(found);
  ASSERT_NE(readBack, nullptr);
  ITableData written, read;
  mapper->toTableData(written, record.get());
  mapper->toTableData(read, readBack.get());
  // A save may rewrite a field (the project record normalises its folder):
  // what is stored is what the record holds afterwards.
  for (int i = 0; i < written.colCount; ++i) {
    EXPECT_EQ(read.colValue[i], written.colValue[i]) << table.className << " " << written.colName[i];
  }
  // Compared directly, because a table without a name column does not show the name in its row.
  EXPECT_EQ(readBack->name, record->name);
}

// A newly registered table gets its test without any change here.
INSTANTIATE_TEST_SUITE_P(Declared, AllTablesTest, ::testing::ValuesIn(TableRegistry::all()),
                         [](const ::testing::TestParamInfo<const RegisteredTable*>& info) {
                           // GoogleTest needs unique names made of letters, digits and
                           // underscores, which class names satisfy as long as none is registered
                           // twice.
                           return info.param->className;
                         });

// Checks the factory alone, without a database or a started facade.
TEST(Factory, KnowsEveryDeclaredClassAndNothingElse) {
  for (const RegisteredTable* table : TableRegistry::all()) {
    DAO* made = nullptr;
    EXPECT_EQ(DAO::CreateInstancePtr(table->className, made).code, 0);
    ASSERT_NE(made, nullptr) << table->className;
    EXPECT_EQ(made->GetDAOClassName(), table->className);
    delete made;
  }
  // An unknown name is not reported as an error: the code is 0 and the pointer stays null, so
  // callers must test the pointer.
  DAO* untouched = nullptr;
  EXPECT_EQ(DAO::CreateInstancePtr("NoSuchDAO", untouched).code, 0);
  EXPECT_EQ(untouched, nullptr);
}

}  // namespace
}  // namespace MarvaneSpace
