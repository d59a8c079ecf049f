// A mapper written by hand moves only text rows; saves and finders take the
// text road for it, to the same records as the direct road of the tables'
// own mappers.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "MVNService/InstanceDataManager.h"
#include "TestWorld.h"
#include "core/Mapper.h"
#include "core/TableDefinition.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A table whose mapper moves only text rows, as a mapper written by hand
// would: saves and finders take the text road for it.
class TextProbeDAO : public TableRecord<TextProbeDAO, subDBDAO> {
 public:
  int Count = 0;
  double Weight = 0.0;
  std::string Note;

  Mapper* createMapper() override;
};

template <>
const TableSpec<TextProbeDAO> TableOf<TextProbeDAO>::spec{"TextProbeDAO",
                                                           "T_TextProbe_1",
                                                           {{"CName_1", NameColumn{}},
                                                            {"CCount_1", &TextProbeDAO::Count},
                                                            {"CWeight_1", &TextProbeDAO::Weight},
                                                            {"CNote_1", &TextProbeDAO::Note}}};

template class TableRecord<TextProbeDAO, subDBDAO>;

// The same columns under the tables' own mapper: the direct road.
class DirectProbeDAO : public TableRecord<DirectProbeDAO, subDBDAO> {
 public:
  int Count = 0;
  double Weight = 0.0;
  std::string Note;
};

template <>
const TableSpec<DirectProbeDAO> TableOf<DirectProbeDAO>::spec{"DirectProbeDAO",
                                                               "T_DirectProbe_1",
                                                               {{"CName_1", NameColumn{}},
                                                                {"CCount_1", &DirectProbeDAO::Count},
                                                                {"CWeight_1", &DirectProbeDAO::Weight},
                                                                {"CNote_1", &DirectProbeDAO::Note}}};

template class TableRecord<DirectProbeDAO, subDBDAO>;

namespace {

class TextOnlyMapper final : public Mapper {
 public:
  explicit TextOnlyMapper(Mapper* tables) : tables_(tables) { entityInnerName = tables->entityInnerName; }
  int toTableData(ITableData& row, const DAO* record) override {
    ++textRows;
    return tables_->toTableData(row, record);
  }
  DAO* fromTableData(const ITableData& row) override {
    ++textRows;
    return tables_->fromTableData(row);
  }

  static int textRows;

 private:
  std::unique_ptr<Mapper> tables_;
};

int TextOnlyMapper::textRows = 0;

}  // namespace

Mapper* TextProbeDAO::createMapper() { return new TextOnlyMapper(TableRecord::createMapper()); }

namespace {

std::map<std::string, std::string> fieldsOf(DAO& record) {
  std::map<std::string, std::string> fields;
  record.toMapData(fields);
  return fields;
}

class TextRowMapperTest : public WorkFileWorld {};

TEST_F(TextRowMapperTest, SavesAndFindsThroughTextRows) {
  TextOnlyMapper::textRows = 0;
  TextProbeDAO first;
  first.name = "first";
  first.Count = -3;
  first.Weight = 0.1 + 0.2;
  first.Note = "O'Brien";
  TextProbeDAO second = first;
  second.name = "second";
  ASSERT_EQ(first.save(1).code, 0);
  ASSERT_EQ(second.save(1).code, 0);
  ASSERT_EQ(MarvaneNew::updateCommit().code, 0);
  first.id = 1;
  first.Count = 9;
  ASSERT_EQ(first.save(0).code, 0);
  EXPECT_EQ(TextOnlyMapper::textRows, 3);

  std::list<TextProbeDAO*> found;
  ASSERT_EQ(TextProbeDAO::FindAll(found).code, 0);
  EXPECT_EQ(TextOnlyMapper::textRows, 5);
  ASSERT_EQ(found.size(), 2u);
  second.id = 2;
  EXPECT_EQ(fieldsOf(*found.front()), fieldsOf(first));
  EXPECT_EQ(fieldsOf(*found.back()), fieldsOf(second));
  for (TextProbeDAO* record : found) delete record;
}

std::uint64_t bitsOf(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// A double saved and what comes back. Every NaN comes back as a NaN; -0.0
// comes back as +0.0, since SQLite keeps a REAL without fraction as an integer.
struct DoubleCase {
  const char* label;
  double saved;
  double found;
};

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kTiny = std::numeric_limits<double>::denorm_min();

const DoubleCase kDoubleCases[] = {
    {"NaN", kNaN, kNaN},
    {"negative NaN", -kNaN, kNaN},
    {"signalling NaN", std::numeric_limits<double>::signaling_NaN(), kNaN},
    {"infinity", kInf, kInf},
    {"negative infinity", -kInf, -kInf},
    {"smallest subnormal", kTiny, kTiny},
    {"negative smallest subnormal", -kTiny, -kTiny},
    {"negative zero", -0.0, 0.0},
    {"largest", std::numeric_limits<double>::max(), std::numeric_limits<double>::max()},
    {"a sum with no short form", 0.1 + 0.2, 0.1 + 0.2},
};

// What a reader of the file with another tool sees: SQLite's type and text.
std::pair<std::string, std::string> storedForm(const std::string& path, const std::string& table, int id) {
  sqlite3* db = nullptr;
  std::pair<std::string, std::string> form;
  EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  const std::string sql = "SELECT typeof(CWeight_1), CWeight_1 FROM " + table + " WHERE id = " + std::to_string(id);
  EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  if (sqlite3_step(stmt) == SQLITE_ROW) {
    form.first = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    form.second = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return form;
}

// Saves every value of the table by each write of the record class and
// finds it again by id, through the record class's own road.
template <class Record>
void expectDoublesComeBack(const std::string& path) {
  const std::string table = TableOf<Record>::spec.innerName;
  auto expectFound = [&](int id, const DoubleCase& c, const char* write) {
    SCOPED_TRACE(std::string(c.label) + ", " + write + ", " + table);
    Record* found = nullptr;
    ASSERT_EQ(Record::FindByID(id, found).code, 0);
    ASSERT_NE(found, nullptr);
    if (std::isnan(c.found)) {
      EXPECT_TRUE(std::isnan(found->Weight)) << found->Weight;
    } else {
      EXPECT_EQ(bitsOf(found->Weight), bitsOf(c.found)) << found->Weight;
    }
    EXPECT_EQ(found->Count, 7);
    delete found;
    const auto form = storedForm(path, table, id);
    if (std::isnan(c.found)) EXPECT_EQ(form, std::make_pair(std::string("text"), std::string("nan")));
    else EXPECT_EQ(form.first, "real");
  };

  for (const DoubleCase& c : kDoubleCases) {
    Record immediate;
    immediate.Count = 7;
    immediate.Weight = c.saved;
    ASSERT_EQ(immediate.save(0).code, 0) << c.label;
    expectFound(immediate.id, c, "save(0)");

    // Updated from an ordinary value, immediately and deferred.
    immediate.Weight = 1.5;
    ASSERT_EQ(immediate.save(0).code, 0);
    immediate.Weight = c.saved;
    ASSERT_EQ(immediate.save(0).code, 0) << c.label;
    expectFound(immediate.id, c, "update save(0)");
    immediate.Weight = 1.5;
    ASSERT_EQ(immediate.save(0).code, 0);
    immediate.Weight = c.saved;
    ASSERT_EQ(immediate.save(1).code, 0) << c.label;
    ASSERT_EQ(MarvaneNew::updateCommit().code, 0);
    expectFound(immediate.id, c, "update save(1)");
  }
  // One batch of every value: each id of the commit holds its own value.
  for (const DoubleCase& c : kDoubleCases) {
    Record deferred;
    deferred.Count = 7;
    deferred.Weight = c.saved;
    ASSERT_EQ(deferred.save(1).code, 0) << c.label;
  }
  const ResultMsg committed = MarvaneNew::updateCommit();
  ASSERT_EQ(committed.code, 0) << committed.message;
  const std::vector<int> batch = DAO::returnMsgToVId(committed.message);
  ASSERT_EQ(batch.size(), std::size(kDoubleCases));
  for (std::size_t i = 0; i < batch.size(); ++i) expectFound(batch[i], kDoubleCases[i], "save(1) + updateCommit");
}

TEST_F(TextRowMapperTest, SpecialDoublesComeBackOnBothRoads) {
  expectDoublesComeBack<DirectProbeDAO>(workPath_);
  TextOnlyMapper::textRows = 0;
  expectDoublesComeBack<TextProbeDAO>(workPath_);
  EXPECT_GT(TextOnlyMapper::textRows, 0);

  // The text road hands a stored NaN on as the text StringHelper writes.
  std::list<ITableData> rows;
  ASSERT_EQ(MarvaneNew::getCurrentWorkDBIDM()->getITableData("T_TextProbe_1", {{"id", " = ", "1", ""}}, rows, nullptr)
                .code,
            0);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows.front().getColValueByName("CWeight_1"), StringHelper::doubleTostring(kNaN));
}

}  // namespace
}  // namespace MarvaneSpace
