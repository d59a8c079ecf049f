// The platform's storage: files from models, rows, conditions, commits, upgrades.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "MVNService/InstanceDataManager.h"
#include "MVNService/MVNService.h"
#include "MVNService/MVNSession.h"
#include "MVNService/MetaDataManager.h"
#include "MVNService/StoredRow.h"
#include "TestWorld.h"

namespace MarvaneSpace {
namespace {

// Version 1 holds T_Part_1 with three columns; version 2 adds a column and a table.
const ModelSchema kModel{"M_Test", "MT",
                         {{"T_Part_1", {{"CName_1", kColumnText}, {"CCount_1", kColumnInteger},
                                        {"CWeight_1", kColumnDouble}, {"CColour_2", kColumnText}}},
                          {"T_Extra_2", {{"CValue_2", kColumnInteger}}}}};

// Another model with a table of its own, which no file of "M_Test" must get.
const ModelSchema kOtherModel{"M_Other", "MO", {{"T_Other_1", {{"CValue_1", kColumnInteger}}}}};

// A configuration database with two small models, and one file made from the first.
class StorageTest : public ::testing::Test {
 protected:
  // The order matters: the session on the configuration file supplies both the metadata manager
  // and the creator, the creator makes the data file, and only then can a second session open that
  // file for data_.
  void SetUp() override {
    ASSERT_EQ(MVNService::createConfigFile(scratch_.path() + "config.mvn", {kModel, kOtherModel}, "M_Test").code, 0);
    ASSERT_EQ(service_.createSession(scratch_.path() + "config.mvn", configSession_).code, 0);
    configSession_->createMetaDataManager(meta_);
    configSession_->createInstanceDataManager(creator_, 0);
    file_ = create("part.db", 1);
    // No member keeps this session; the tests reach it through data_->getPSession().
    MVNSession* session = nullptr;
    ASSERT_EQ(service_.createSession(file_, session).code, 0);
    session->createInstanceDataManager(data_, 1);
  }

  void TearDown() override {
    // One test deletes data_ and sets it to null, so the pointer is checked before the call. The
    // session has to go through data_ while that object still exists.
    if (data_) data_->deletePSession();
    delete data_;
    delete creator_;
    delete meta_;
    // Goes last because creator_ and meta_ were made from this session. After a SetUp that stopped
    // early these pointers are null, and deleting null does nothing.
    delete configSession_;
  }

  // Makes a data file of the given model version and returns its path. EXPECT is used because
  // ASSERT cannot stand in a function that returns a value.
  std::string create(const std::string& name, int version) {
    IEntityModel model;
    model.modelName = "M_Test";
    model.versionNo = version;
    model.filePath = scratch_.path() + name;
    MVNSession* session = nullptr;
    const ResultMsg created = creator_->createEntityModelInstance_Create(model, session, 1);
    EXPECT_EQ(created.code, 0) << created.message;
    // Only the file is wanted here; callers open it again with a session of their own.
    delete session;
    return model.filePath;
  }

  // Builds a row for the three columns of version 1. std::to_string writes six decimals, so a
  // weight of 0.5 becomes "0.500000"; tests that care about the exact text overwrite colValue[2]
  // afterwards.
  static ITableData part(const std::string& name, int count, double weight) {
    ITableData row;
    row.tableName = "T_Part_1";
    // The default is -1, so the count has to be set along with the slots.
    row.colCount = 3;
    const std::string names[] = {"CName_1", "CCount_1", "CWeight_1"};
    // Codes in the order of the names above: 2 for the text column, 1 for the integer and 3 for
    // the double.
    const int types[] = {2, 1, 3};
    const std::string values[] = {name, std::to_string(count), std::to_string(weight)};
    for (int i = 0; i < 3; ++i) {
      row.colName[i] = names[i];
      row.colType[i] = types[i];
      row.colValue[i] = values[i];
    }
    return row;
  }

  // Reads T_Part_1 through data_, so it also sees rows that are not committed yet. The outcome
  // goes to lastResult_, which the next call overwrites, so a test has to check it right after the
  // select it belongs to.
  std::list<ITableData> select(std::list<IQueryCondition> conditions, IOrderClause* order = nullptr) {
    std::list<ITableData> rows;
    lastResult_ = data_->getITableData("T_Part_1", std::move(conditions), rows, order);
    return rows;
  }

  // Declared first, so it is destroyed after the other members. File names are appended to its
  // path() directly, without a slash.
  ScratchFolder scratch_;
  MVNService service_;
  MVNSession* configSession_ = nullptr;
  MetaDataManager* meta_ = nullptr;
  InstanceDataManager* creator_ = nullptr;
  InstanceDataManager* data_ = nullptr;
  std::string file_;
  ResultMsg lastResult_;
};

TEST_F(StorageTest, CommitListsTheInsertedIdsInOrderAndOnlyOnce) {
  for (int i = 0; i < 3; ++i) ASSERT_EQ(data_->addITableData(part("p", i, 0.5), 1).code, 0);
  // The session gathers the text of its pending statements until the commit, which empties it
  // again.
  EXPECT_NE(data_->getPSession()->sqlText.find("INSERT INTO"), std::string::npos);
  ResultMsg committed = data_->getPSession()->commit();
  EXPECT_EQ(committed.code, 0);
  EXPECT_EQ(committed.message, "1;2;3");
  EXPECT_TRUE(data_->getPSession()->sqlText.empty());
  // A second commit has nothing new to report, so the ids of the first must not show up again.
  EXPECT_EQ(data_->getPSession()->commit().message, "");
}

TEST_F(StorageTest, RowsComeBackWithIdAndEveryColumnUnderItsStoredName) {
  // The explicit length of 5 keeps the zero byte and what follows it; built from the bare literal
  // the string would end after "a". The quote would break a statement that pasted the value into
  // its text.
  ITableData written = part(std::string("a\0b'c", 5), -7, 0.1);
  // Replaces the "0.100000" that part() writes, so the text put in is the text expected back.
  written.colValue[2] = "0.1";
  data_->addITableData(written, 1);
  data_->getPSession()->commit();
  const std::list<ITableData> rows = select({});
  // Stops the test here if nothing came back, since front() on an empty list is undefined.
  ASSERT_EQ(rows.size(), 1u);
  const ITableData& row = rows.front();
  EXPECT_EQ(row.getColValueByName("id"), "1");
  EXPECT_EQ(row.getColValueByName("CName_1"), std::string("a\0b'c", 5));
  EXPECT_EQ(row.getColValueByName("CCount_1"), "-7");
  EXPECT_EQ(row.getColValueByName("CWeight_1"), "0.1");
}

TEST_F(StorageTest, RowsComeOneAtATimeAndExistenceIsAnsweredWithoutReadingThem) {
  for (int i = 0; i < 3; ++i) data_->addITableData(part("p" + std::to_string(i), i, 0.5), 1);
  // The fourth row, found below by id 4, has an empty name and a count of 0. No row in this test
  // is committed.
  ITableData text = part("", 0, 0);
  text.colValue[2] = "0.5";
  data_->addITableData(text, 1);
  std::vector<std::string> seen;
  const ResultMsg read = data_->readStoredRows("T_Part_1", {}, nullptr, [&seen](const StoredRow& row) {
    // Starting values that no stored row has, so a read that left its argument untouched would
    // show in the text.
    std::int64_t count = -1;
    double weight = -1;
    std::string name = "stale";
    row.textAt(1, name);
    const bool integer = row.integerAt(2, count);
    const bool real = row.doubleAt(3, weight);
    // Column 0 is the id, so the model's columns begin at 1. Each flag is glued to its value: for
    // the second row "11" is true and count 1, and "10.500000" is true and weight 0.500000.
    seen.push_back(row.columnName(0) + " " + name + " " + std::to_string(integer) + std::to_string(count) + " " +
                   std::to_string(real) + std::to_string(weight));
    ITableData asText;
    row.toTableData(asText);
    EXPECT_EQ(asText.colCount, row.columnCount());
    EXPECT_EQ(asText.getColValueByName("CName_1"), name);
    // Returning false ends the reading: after the second row the size is 2, so "p2" and the row
    // with the empty name are never handed over.
    return seen.size() < 2;
  });
  EXPECT_EQ(read.code, 0) << read.message;
  EXPECT_EQ(seen, (std::vector<std::string>{"id p0 10 10.500000", "id p1 11 10.500000"}));

  // The typed reads answer only for values stored as that type.
  std::vector<std::string> types;
  // Asks for an integer from the text column and a double from the integer column. Both refuse and
  // leave the 7s alone, so the pieces "0", "0", "7" and "7.000000" join to "0077.000000".
  data_->readStoredRows("T_Part_1", {{"id", " = ", "4", ""}}, nullptr, [&types](const StoredRow& row) {
    std::int64_t integer = 7;
    double real = 7;
    types.push_back(std::to_string(row.integerAt(1, integer)) + std::to_string(row.doubleAt(2, real)) +
                    std::to_string(integer) + std::to_string(real));
    return true;
  });
  EXPECT_EQ(types, (std::vector<std::string>{"0077.000000"}));

  bool found = false;
  EXPECT_EQ(data_->hasITableData("T_Part_1", {{"CCount_1", " = ", "2", ""}}, found).code, 0);
  EXPECT_TRUE(found);  // pending rows count
  // The four rows have ids 1 to 4. `found` is still true from the call before, so this also shows
  // that it is reset.
  EXPECT_EQ(data_->hasITableData("T_Part_1", {{"id", " = ", "5", ""}}, found).code, 0);
  EXPECT_FALSE(found);
  // The value has to be refused as a number; pasted into the statement it would match every row.
  EXPECT_NE(data_->hasITableData("T_Part_1", {{"id", " = ", "1 OR 1=1", ""}}, found).code, 0);
  EXPECT_FALSE(found);
  EXPECT_NE(data_->hasITableData("T_Missing_1", {}, found).code, 0);
}

TEST_F(StorageTest, UncommittedChangesAreGoneWhenTheSessionIsDeleted) {
  data_->addITableData(part("lost", 1, 1), 1);
  // Deleting the session without a commit discards the pending insert. data_ is set to null next,
  // so TearDown copes if the reopening below fails.
  delete data_->getPSession();
  delete data_;
  data_ = nullptr;
  MVNSession* session = nullptr;
  ASSERT_EQ(service_.createSession(file_, session).code, 0);
  session->createInstanceDataManager(data_, 1);
  EXPECT_TRUE(select({}).empty());
}

TEST_F(StorageTest, ConditionsSelectByValueNeverBySql) {
  data_->addITableData(part("bolt", 1, 1), 1);
  data_->addITableData(part("O'Neil", 2, 2), 1);
  data_->addITableData(part("nut%", 3, 3), 1);
  data_->getPSession()->commit();

  struct Case {
    IQueryCondition condition;
    std::size_t rows;
  };
  // Operators may have blanks around them and be in either case. Text values come in single quotes
  // with an inner quote doubled, so 'O''Neil' stands for O'Neil. The pattern '%o%' finds two rows,
  // "bolt" and "O'Neil", because LIKE ignores the case of ASCII letters.
  const Case cases[] = {
      {{"CCount_1", "  =  ", "2", ""}, 1},
      {{"CName_1", " = ", "'O''Neil'", ""}, 1},
      {{"CName_1", " like ", "'%o%'", ""}, 2},
      {{"CName_1", "  like  ", "'nut%'", ""}, 1},
      {{"CCount_1", ">=", "2", ""}, 2},
      {{"CCount_1", " <> ", "2", ""}, 2},
      {{"CName_1", " = ", "'x'' OR ''1''=''1'", ""}, 0},  // a quote inside stays text
      {{"CName_1", " LIKE ", "'O''%'", ""}, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(select({c.condition}).size(), c.rows) << c.condition.operation << c.condition.value;
    EXPECT_EQ(lastResult_.code, 0) << lastResult_.message;
  }
  // The fourth field joins a condition to the next one and stays empty on the last. Counts 1 or 3
  // give "bolt" and "nut%"; above 1 and starting with n leaves only "nut%".
  EXPECT_EQ(select({{"CCount_1", " = ", "1", " or "}, {"CCount_1", " = ", "3", ""}}).size(), 2u);
  EXPECT_EQ(select({{"CCount_1", " > ", "1", " and "}, {"CName_1", " like ", "'n%'", ""}}).size(), 1u);
}

TEST_F(StorageTest, MalformedConditionsAreRefusedWithAMessage) {
  // Covers each field in turn: column, operator, value and joining word. A joining word is refused
  // when it is neither "and" nor "or", when it is absent between two conditions, and when nothing
  // follows it.
  const std::list<IQueryCondition> refused[] = {
      {{"CName_1 OR 1=1 --", " = ", "1", ""}},
      {{"", " = ", "1", ""}},
      {{"CCount_1", " = 1 OR 1 = ", "1", ""}},
      {{"CCount_1", " ; DROP TABLE T_Part_1; ", "1", ""}},
      {{"CName_1", " = ", "'unterminated", ""}},
      {{"CName_1", " = ", "'a' OR 'b'", ""}},
      {{"CCount_1", " = ", "1", " ; "}, {"CCount_1", " = ", "2", ""}},
      {{"CCount_1", " = ", "1", ""}, {"CCount_1", " = ", "2", ""}},
      {{"CCount_1", " = ", "1", " and "}},
      {{"CName_1", " = ", "bolt", ""}},
      {{"CCount_1", " = ", "1; DROP TABLE T_Part_1", ""}},
      {{"CCount_1", " == ", "1", ""}},
  };
  for (const auto& conditions : refused) {
    // An empty result alone could just mean that no row matched, so the code and the message are
    // checked as well.
    EXPECT_TRUE(select(conditions).empty());
    EXPECT_NE(lastResult_.code, 0);
    EXPECT_FALSE(lastResult_.message.empty());
  }
  std::list<ITableData> rows;
  // Table names, delete conditions and order columns are held to the same rule as the conditions
  // of a select.
  EXPECT_NE(data_->getITableData("T_Part_1; DROP TABLE T_Part_1", {}, rows, nullptr).code, 0);
  EXPECT_NE(data_->deleteITableDataByCondition("T_Part_1", {{"CCount_1", " = 1 or 1 = ", "1", ""}}).code, 0);
  IOrderClause badOrder;
  badOrder.column = "CCount_1; DROP TABLE T_Part_1";
  EXPECT_NE(data_->getITableData("T_Part_1", {}, rows, &badOrder).code, 0);
  // The table can still be read, so none of the DROP texts above was carried out.
  EXPECT_EQ(data_->getITableData("T_Part_1", {}, rows, nullptr).code, 0);
}

TEST_F(StorageTest, OrderingTakesAColumnListAndADirection) {
  data_->addITableData(part("b", 1, 2), 1);
  data_->addITableData(part("a", 1, 1), 1);
  data_->addITableData(part("c", 0, 3), 1);
  data_->getPSession()->commit();
  auto names = [](const std::list<ITableData>& rows) {
    std::string joined;
    for (const ITableData& row : rows) joined += row.getColValueByName("CName_1");
    return joined;
  };
  IOrderClause order;
  order.direction = "ASC";
  // The count decides first and the name breaks the tie: c has count 0, then a and b share count
  // 1, giving "cab".
  order.column = "CCount_1, CName_1";
  EXPECT_EQ(names(select({}, &order)), "cab");
  order.direction = " DESC ";
  order.column = " CWeight_1 ";
  EXPECT_EQ(names(select({}, &order)), "cba");
  // Without an order clause the rows come in the order they were inserted.
  EXPECT_EQ(names(select({})), "bac");

  // An order column may name a column in another letter case, as SQL names
  // it; a condition column may not, and no other name passes.
  order.direction = "ASC";
  order.column = "ccount_1,CNAME_1";
  EXPECT_EQ(names(select({}, &order)), "cab");
  EXPECT_EQ(lastResult_.code, 0) << lastResult_.message;
  // Near misses: another version suffix, no suffix, a longer name and a letter outside ASCII. The
  // message has to quote the name exactly as it was given.
  for (const char* unknown : {"CCount_2", "CCount", "Ccount_1x", "CCoünt_1"}) {
    order.column = unknown;
    EXPECT_TRUE(select({}, &order).empty()) << unknown;
    EXPECT_EQ(lastResult_.message, "no column '" + std::string(unknown) + "' in table T_Part_1");
  }
  EXPECT_TRUE(select({{"ccount_1", " = ", "1", ""}}).empty());
  EXPECT_EQ(lastResult_.message, "no column 'ccount_1' in table T_Part_1");
}

TEST_F(StorageTest, ColumnNamesResolveWithoutVersionInAnyCase) {
  std::string column;
  EXPECT_EQ(data_->getMNormalColInnerNameByName("T_Part_1", "ccount", column).code, 0);
  EXPECT_EQ(column, "CCount_1");
  // The lookup adds the version suffix itself, so a name that already has one is not found. The
  // output still holds "CCount_1" from the call above and must be cleared.
  EXPECT_NE(data_->getMNormalColInnerNameByName("T_Part_1", "CCount_1", column).code, 0);
  EXPECT_EQ(column, "");
  EXPECT_NE(data_->getMNormalColInnerNameByName("T_None_1", "CCount", column).code, 0);
}

TEST_F(StorageTest, UpdatesAndDeletesTouchOnlyTheRowsTheirConditionsName) {
  for (int i = 0; i < 3; ++i) data_->addITableData(part("p", i, 0), 1);
  // The inserts got ids 1 to 3. Row 2 is rewritten and row 3 removed, so two rows remain and the
  // last is the changed one, still in its place.
  EXPECT_EQ(data_->updateITableData(part("changed", 9, 9), {{"id", " = ", "2", ""}}).code, 0);
  EXPECT_EQ(data_->deleteITableDataById("T_Part_1", 3).code, 0);
  data_->getPSession()->commit();
  const std::list<ITableData> rows = select({});
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows.back().getColValueByName("CName_1"), "changed");
  EXPECT_EQ(data_->deleteITableDataAll("T_Part_1").code, 0);
  // The deletion shows within the session before any commit.
  EXPECT_TRUE(select({}).empty());

  ITableData unknownColumn = part("p", 1, 1);
  unknownColumn.colName[1] = "CMissing_1";
  EXPECT_NE(data_->addITableData(unknownColumn, 1).code, 0);
  ITableData idColumn = part("p", 1, 1);
  // The id is not a column that callers may write. The refusal matters all the more here, as the
  // empty condition list names no particular row.
  idColumn.colName[0] = "id";
  EXPECT_NE(data_->updateITableData(idColumn, {}).code, 0);
}

TEST_F(StorageTest, ModelVersionsAndUpgrades) {
  int newest = 0;
  EXPECT_EQ(meta_->getCurrMaxVersionNoFromDB(newest, "M_Test").code, 0);
  EXPECT_EQ(newest, 2);
  EXPECT_EQ(meta_->getCurrMaxVersionNoFromDB(newest, "MT").code, 0);  // by code
  EXPECT_EQ(newest, 2);
  // An unknown model is no error: the call succeeds and sets the version to 0, overwriting the 2
  // from before.
  EXPECT_EQ(meta_->getCurrMaxVersionNoFromDB(newest, "M_None").code, 0);
  EXPECT_EQ(newest, 0);

  EXPECT_EQ(data_->modelName, "M_Test");
  EXPECT_EQ(data_->modelVersion, 1);
  data_->addITableData(part("kept", 4, 4), 1);
  data_->getPSession()->commit();
  // What a session of its own finds in the file: model, version and tables.
  auto reopened = [this] {
    MVNSession* session = nullptr;
    EXPECT_EQ(service_.createSession(file_, session).code, 0);
    InstanceDataManager* reader = nullptr;
    session->createInstanceDataManager(reader, 1);
    reader->initialMetaDataCache();
    // The tables follow in the cache's key order, so a file at version 2 reads "M_Test 2 T_Extra_2
    // T_Part_1".
    std::string found = reader->modelName + " " + std::to_string(reader->modelVersion);
    for (const auto& table : reader->metaDataCache) found += " " + table.first;
    reader->deletePSession();
    delete reader;
    return found;
  };
  // In order, on the one file; a version not newer than the file's changes nothing.
  const struct {
    const char* model;
    int version;
    bool upgraded;
    int versionAfter;
  } steps[] = {{"M_Test", 3, false, 1}, {"M_Test", 0, true, 1},  {"M_Test", -1, true, 1},
               {"M_Test", 1, true, 1},  {"M_Other", 2, false, 1}, {"MO", 2, false, 1},
               {"MT", 2, true, 2},      {"M_Test", 1, true, 2},   {"M_Other", 1, false, 2}};
  // Version 3 fails because the newest is 2; 0, -1 and 1 succeed without effect. The other model
  // is refused by name and by code, even at a version below the file's. "MT" is the code of the
  // right model, so that step performs the upgrade, and asking for 1 afterwards does not take it
  // back.
  for (const auto& step : steps) {
    SCOPED_TRACE(std::string(step.model) + " " + std::to_string(step.version));
    // The name is set on the manager only; reopened() then shows that the file itself still says
    // "M_Test", also after a refused step.
    data_->modelName = step.model;
    const ResultMsg upgraded = data_->upgradeVersion(step.version);
    EXPECT_EQ(upgraded.code == 0, step.upgraded) << upgraded.message;
    EXPECT_EQ(data_->modelVersion, step.versionAfter);
    EXPECT_EQ(reopened(), "M_Test " + std::to_string(step.versionAfter) +
                              (step.versionAfter == 1 ? " T_Part_1" : " T_Extra_2 T_Part_1"));
  }
  const std::list<ITableData> rows = select({});
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows.front().getColValueByName("CName_1"), "kept");
  EXPECT_EQ(rows.front().getColValueByName("CColour_2"), "");

  // The upgrade leaves the cache empty, so it has to be loaded again before the new table can be
  // found in it.
  EXPECT_TRUE(data_->metaDataCache.empty());
  data_->initialMetaDataCache();
  EXPECT_EQ(data_->metaDataCache.count("T_Extra_2"), 1u);
}

TEST_F(StorageTest, NewFilesNeverReplaceExistingOnes) {
  { std::ofstream(scratch_.path() + "taken.db") << "precious"; }
  IEntityModel model;
  model.modelName = "M_Test";
  model.versionNo = 1;
  model.filePath = scratch_.path() + "taken.db";
  MVNSession* session = nullptr;
  EXPECT_NE(creator_->createEntityModelInstance_Create(model, session, 1).code, 0);
  EXPECT_EQ(session, nullptr);
  std::string content;
  std::getline(std::ifstream(scratch_.path() + "taken.db"), content);
  // A refused creation must leave the content as it was, and no session may be handed out.
  EXPECT_EQ(content, "precious");
  EXPECT_NE(MVNService::createConfigFile(scratch_.path() + "taken.db", {kModel}, "M_Test").code, 0);

  model.filePath = scratch_.path() + "v9.db";
  // The model has no version 9. The failure must not leave a file under the requested name.
  model.versionNo = 9;
  EXPECT_NE(creator_->createEntityModelInstance_Create(model, session, 1).code, 0);
  EXPECT_FALSE(std::filesystem::exists(model.filePath));
  // Neither the failed creations nor the successful ones in SetUp may leave a file with
  // ".creating" in its name.
  for (const auto& entry : std::filesystem::directory_iterator(scratch_.path())) {
    EXPECT_EQ(entry.path().string().find(".creating"), std::string::npos) << entry.path();
  }
}

TEST_F(StorageTest, SessionsOpenOnlyDatabaseFilesOfThePlatform) {
  { std::ofstream(scratch_.path() + "text.db") << "hello"; }
  std::filesystem::create_directory(scratch_.path() + "folder.db");
  // Three different obstacles: a file that is no database, a folder, and nothing at all. The
  // message has to name the file in each case.
  for (const char* name : {"text.db", "folder.db", "missing.db"}) {
    MVNSession* session = nullptr;
    const ResultMsg refused = service_.createSession(scratch_.path() + name, session);
    EXPECT_NE(refused.code, 0) << name;
    EXPECT_NE(refused.message.find(name), std::string::npos) << refused.message;
    EXPECT_EQ(session, nullptr);
  }
  // A refused opening must not create the file as a side effect.
  EXPECT_FALSE(std::filesystem::exists(scratch_.path() + "missing.db"));
}

}  // namespace
}  // namespace MarvaneSpace
