// Finders read records straight from stored rows; whatever a file holds,
// even values another writer stored with other types, the record must be
// the one the row's text would make.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <list>
#include <map>
#include <memory>
#include <string>

#include "MVNService/InstanceDataManager.h"
#include "TestWorld.h"
#include "core/Mapper.h"
#include "rulecheck/Csr_PsmSloshingDAO.h"

namespace MarvaneSpace {
namespace {

using Fields = std::map<std::string, std::string>;

class StoredRowTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    path_ = openNewWorkFile();
  }

  // Writes `assignments` into row `id` over a connection of its own.
  void storeRaw(int id, const std::string& assignments) const {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    const std::string sql =
        "UPDATE T_Csr_PsmSloshing_2 SET " + assignments + " WHERE id = " + std::to_string(id);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  }

  static Fields fieldsOf(DAO& record) {
    Fields fields;
    record.toMapData(fields);
    return fields;
  }

  // The record the text road makes of row `id`: the platform's text row
  // through the mapper's fromTableData.
  static Fields throughText(int id) {
    std::list<ITableData> rows;
    MarvaneNew::getCurrentWorkDBIDM()->getITableData("T_Csr_PsmSloshing_2", {{"id", " = ", std::to_string(id), ""}},
                                                     rows, nullptr);
    EXPECT_EQ(rows.size(), 1u);
    std::unique_ptr<Mapper> mapper(Csr_PsmSloshingDAO().createMapper());
    std::unique_ptr<DAO> record(mapper->fromTableData(rows.front()));
    return fieldsOf(*record);
  }

  std::string path_;
};

TEST_F(StoredRowTest, EveryStoredValueReadsAsItsTextWouldRead) {
  const char* const kOddValues[] = {
      "CSectionID_2 = 2.5, CPh0_2 = 'x1', CTankName_2 = 42, CName_2 = 4.5",
      "CSectionID_2 = 9999999999, CPh0_2 = '', CTankName_2 = X'00FF41', CName_2 = X''",
      "CSectionID_2 = -2147483648, CPh0_2 = 3, COwnerType_6 = ' 12', CTankName_2 = ''",
      "CSectionID_2 = 'abc', CPh0_2 = '1e400', COwnerType_6 = 2147483648, CPh1_2 = '-0'",
      "CSectionID_2 = '', CPh0_2 = 1e308, COwnerType_6 = '+7', CPh1_2 = 5e-324",
      "CSectionID_2 = '0x10', CPh0_2 = ' 2.5 ', CPh1_2 = -0.0, CTankName_2 = 'COT 1'",
  };
  int id = 0;
  for (const char* assignments : kOddValues) {
    SCOPED_TRACE(assignments);
    Csr_PsmSloshingDAO record;
    record.SectionID = 7;
    record.Ph0 = 0.1;
    ASSERT_EQ(record.save(0).code, 0);
    id = record.id;
    storeRaw(id, assignments);

    Csr_PsmSloshingDAO* found = nullptr;
    ASSERT_EQ(Csr_PsmSloshingDAO::FindByID(id, found).code, 0);
    ASSERT_NE(found, nullptr);
    std::unique_ptr<Csr_PsmSloshingDAO> direct(found);
    EXPECT_EQ(fieldsOf(*direct), throughText(id));
  }

  // The same holds for every record of a list.
  std::list<Csr_PsmSloshingDAO*> all;
  ASSERT_EQ(Csr_PsmSloshingDAO::FindAll(all).code, 0);
  ASSERT_EQ(all.size(), std::size(kOddValues));
  for (Csr_PsmSloshingDAO* record : all) {
    std::unique_ptr<Csr_PsmSloshingDAO> owned(record);
    EXPECT_EQ(fieldsOf(*owned), throughText(owned->id));
  }
}

}  // namespace
}  // namespace MarvaneSpace
