// A mapper written by hand moves only text rows; saves and finders take the
// text road for it, to the same records.

#include <gtest/gtest.h>

#include <list>
#include <map>
#include <memory>
#include <string>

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

class TextRowMapperTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    openNewWorkFile();
  }
};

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

}  // namespace
}  // namespace MarvaneSpace
