// Finders read records straight from stored rows; whatever a file holds,
// even values another writer stored with other types, the record must be
// the one the row's text would make.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <limits>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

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
    // SQLite types values cell by cell: 'abc' stays text even in an INTEGER column. The row must
    // have been committed before, since an UPDATE that matches no row also returns SQLITE_OK.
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

  // Every stored cell of row `id` but "id", as its storage type and SQL literal.
  std::vector<std::string> storedCells(int id) const {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    std::string select;
    sqlite3_stmt* columns = nullptr;
    // The names come from the table itself, so a new column is compared without a change here. The
    // id is left out because the two rows compared differ in it.
    sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info('T_Csr_PsmSloshing_2') WHERE name <> 'id'", -1,
                       &columns, nullptr);
    while (sqlite3_step(columns) == SQLITE_ROW) {
      const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(columns, 0));
      // typeof keeps integer:1, real:1.0 and text:'1' apart, which their values alone might not. A
      // NULL cell gives null:NULL, so sqlite3_column_text has text to return for it.
      select += (select.empty() ? "" : ", ") + ("typeof(\"" + name + "\") || ':' || quote(\"" + name + "\")");
    }
    sqlite3_finalize(columns);
    std::vector<std::string> cells;
    sqlite3_stmt* row = nullptr;
    const std::string sql = "SELECT " + select + " FROM T_Csr_PsmSloshing_2 WHERE id = " + std::to_string(id);
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &row, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    if (sqlite3_step(row) == SQLITE_ROW) {
      for (int i = 0; i < sqlite3_column_count(row); ++i) {
        cells.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(row, i)));
      }
    }
    sqlite3_finalize(row);
    sqlite3_close(db);
    return cells;
  }

  std::string path_;
};

TEST_F(StoredRowTest, SavesStoreWhatTheRecordsTextRowWouldStore) {
  Csr_PsmSloshingDAO record;
  // The length 11 counts the literal's own terminator too, so the name has a zero byte after "nul"
  // and another at its end. Without a length it would stop at "nul".
  record.name = std::string("nul\0inside", 11);
  record.TankName = "";
  record.SectionID = std::numeric_limits<int>::min();
  record.OwnerType = std::numeric_limits<int>::max();
  // These doubles are easily changed by a trip through text: a signed zero, an infinity, the
  // smallest denormal and 0.1 + 0.2, which needs 17 digits to differ from 0.3.
  record.Ph0 = -0.0;
  record.Ph1 = std::numeric_limits<double>::infinity();
  record.Ph2 = std::numeric_limits<double>::denorm_min();
  record.Ph3 = 0.1 + 0.2;
  record.Psloshmax = -std::numeric_limits<double>::max();
  for (int update = 0; update < 2; ++update) {
    SCOPED_TRACE(update ? "update" : "insert");
    ASSERT_EQ(record.save(0).code, 0);  // through the record's values

    ITableData text;
    std::unique_ptr<Mapper> mapper(record.createMapper());
    mapper->toTableData(text, &record);
    InstanceDataManager* manager = MarvaneNew::getCurrentWorkDBIDM();
    // In a new file the record gets id 1 and the text row added after it id 2; the second pass
    // updates the same pair.
    int textId = record.id + 1;
    if (update) {
      ASSERT_EQ(manager->updateITableData(text, {{"id", " = ", std::to_string(textId), ""}}).code, 0);
    } else {
      ASSERT_EQ(manager->addITableData(text, 1).code, 0);
    }
    const ResultMsg committed = MarvaneNew::updateCommit();
    ASSERT_EQ(committed.code, 0) << committed.message;
    // The record's own insert is already committed, so the message holds the text row's id alone
    // and stoi can read it.
    if (!update) textId = std::stoi(committed.message);
    ASSERT_EQ(textId, record.id + 1);

    const std::vector<std::string> cells = storedCells(record.id);
    // Without this count two failed reads would compare as equal empty lists.
    ASSERT_EQ(cells.size(), 66u);
    EXPECT_EQ(cells, storedCells(textId));
    // Gives the second pass something to update, with quotes that must not end the SQL text early.
    record.Ph3 = 1e-300;
    record.TankName = "COT 'x'";
  }
}

TEST_F(StoredRowTest, EveryStoredValueReadsAsItsTextWouldRead) {
  // Values that do not fit their column: 2147483648 is one above the int range, 1e400 overflows a
  // double, X'00FF41' is a blob in a text column. The test does not state what they become, just
  // that both ways of reading agree.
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
  // Here rows with differing cell types follow each other in one read, so a value carried over
  // from the previous row would show.
  ASSERT_EQ(all.size(), std::size(kOddValues));
  for (Csr_PsmSloshingDAO* record : all) {
    std::unique_ptr<Csr_PsmSloshingDAO> owned(record);
    EXPECT_EQ(fieldsOf(*owned), throughText(owned->id));
  }
}

}  // namespace
}  // namespace MarvaneSpace
