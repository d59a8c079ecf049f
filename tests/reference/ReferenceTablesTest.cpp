// The reference dictionaries and libraries: the tables the configuration
// database holds and keeps across a restart, the sixteen notation
// dictionaries, the profile tables' pattern finders, and the end connections'
// finder and delete by type.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <list>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "CommittedFile.h"
#include "MVNService/InstanceDataManager.h"
#include "MVNService/MetaDataManager.h"
#include "MVNService/StringHelper.h"
#include "TableCases.h"
#include "TestWorld.h"
#include "core/MarvaneNew.h"
#include "core/TableRegistry.h"
#include "reference/S_MaterialDataDAO.h"
#include "reference/S_P_EndConnectDataDAO.h"
#include "reference/S_P_MaterialDataDAO.h"
#include "reference/S_P_ProfileDataDAO.h"
#include "reference/S_ProfileDataDAO.h"
#include "reference/T_AutoCtrlNotationDAO.h"
#include "reference/T_BcnotationDAO.h"
#include "reference/T_CargoNotationDAO.h"
#include "reference/T_ClassCharacterDAO.h"
#include "reference/T_ClassDAO.h"
#include "reference/T_EnvProNotationDAO.h"
#include "reference/T_Kwr_Tank_CorrosionTypeDAO.h"
#include "reference/T_Kwr_Tank_TestTypeDAO.h"
#include "reference/T_MaterialGradeDAO.h"
#include "reference/T_NavAreaDAO.h"
#include "reference/T_OperAreaTypeDAO.h"
#include "reference/T_RefPlantNotationDAO.h"
#include "reference/T_RulesDAO.h"
#include "reference/T_SegmentDAO.h"
#include "reference/T_SerResNotationDAO.h"
#include "reference/T_ShipFlagDAO.h"
#include "reference/T_ShipTypeDAO.h"
#include "reference/T_ShipTypeNotationDAO.h"
#include "reference/T_SpecDutyNotationDAO.h"
#include "reference/T_SpecEquipNotationDAO.h"
#include "reference/T_SpecFeaNotationDAO.h"
#include "reference/T_SpecInspecNotationDAO.h"

namespace MarvaneSpace {
namespace {

// Shared fixture for the tests here that need real database files. The world it derives from
// supplies the configuration path, the work path, the log and the running facade. This layer adds
// only the choice between the two files, so that tests which mix library classes and project
// classes can look in the right one.
class ReferenceTablesTest : public WorkFileWorld {
 protected:
  // The registry's entry decides the file, not the class name's prefix. An unregistered class
  // fails the expectation and then falls through to the work path. The null check is needed
  // because EXPECT does not stop the function, and ASSERT cannot be used in one that returns a
  // value.
  std::string pathOf(const std::string& className) const {
    const RegisteredTable* table = TableRegistry::find(className);
    EXPECT_NE(table, nullptr) << className;
    return table && table->database == TableDatabase::Configuration ? configPath_ : workPath_;
  }
};

// The tables of the configuration database, as the dictionaries' and
// libraries' descriptions name them.
const std::pair<const char*, const char*> kConfigurationTables[] = {
    {"T_AutoCtrlNotationDAO", "T_T_AutoCtrlNotation_1"},
    {"T_BcnotationDAO", "T_T_Bcnotation_1"},
    {"T_CargoNotationDAO", "T_T_CargoNotation_1"},
    {"T_ClassCharacterDAO", "T_T_ClassCharacter_1"},
    {"T_EnvProNotationDAO", "T_T_EnvProNotation_1"},
    {"T_MaterialGradeDAO", "T_T_MaterialGrade_1"},
    {"T_NavAreaDAO", "T_T_NavArea_1"},
    {"T_OperAreaTypeDAO", "T_T_OperAreaType_1"},
    {"T_RefPlantNotationDAO", "T_T_RefPlantNotation_1"},
    {"T_SegmentDAO", "T_T_Segment_1"},
    {"T_SerResNotationDAO", "T_T_SerResNotation_1"},
    {"T_ShipTypeNotationDAO", "T_T_ShipTypeNotation_1"},
    {"T_SpecDutyNotationDAO", "T_T_SpecDutyNotation_1"},
    {"T_SpecEquipNotationDAO", "T_T_SpecEquipNotation_1"},
    {"T_SpecFeaNotationDAO", "T_T_SpecFeaNotation_1"},
    {"T_SpecInspecNotationDAO", "T_T_SpecInspecNotation_1"},
    {"T_ClassDAO", "T_T_Class_1"},
    {"T_ShipFlagDAO", "T_T_ShipFlag_1"},
    {"T_RulesDAO", "T_T_Rules_1"},
    {"T_ShipTypeDAO", "T_T_ShipType_1"},
    {"T_Kwr_Tank_CorrosionTypeDAO", "T_T_Kwr_Tank_CorrosionType_2"},
    {"T_Kwr_Tank_TestTypeDAO", "T_T_Kwr_Tank_TestType_2"},
    {"S_MaterialDataDAO", "T_S_MaterialData_5"},
    {"S_ProfileDataDAO", "T_S_ProfileData_4"},
    {"S_ProfileStandardSubStandardDAO", "T_S_ProfileStandardSubStandard_7"},
    {"S_ProfileTypeParaNameDAO", "T_S_ProfileTypeParaName_8"},
    {"S_ProfileTypePicDAO", "T_S_ProfileTypePic_7"},
    {"S_ProfileTypeSubStandardDAO", "T_S_ProfileTypeSubStandard_7"},
};

// The highest version any of them carries: "CGUID_10" of the two libraries.
constexpr int kConfigurationModelVersion = 10;

// A row of the record's table where every column holds a value of its own.
ITableData filledRow(DAO& record, int seed) {
  // The record's own mapper lays out the row first, giving column count and types; only the values
  // are then replaced. Changing that order would let toTableData overwrite the generated values.
  std::unique_ptr<Mapper> mapper(record.createMapper());
  ITableData row;
  mapper->toTableData(row, &record);
  for (int i = 0; i < row.colCount; ++i) {
    // With seed 2 and column 3 the number is 203: an integer column gets 203, a floating one 203.5
    // and a text column 代码 '203'. Numbers stay distinct between seeds as long as a table has no
    // more than 100 columns.
    const int value = seed * 100 + i;
    switch (row.colType[i]) {
      case 1: row.colValue[i] = StringHelper::int2String(value); break;
      case 3: row.colValue[i] = StringHelper::doubleTostring(value + 0.5); break;
      // Text values carry Chinese characters and single quotes, so a row survives the round trip
      // only if both encoding and quoting are handled on the way to the file and back.
      default: row.colValue[i] = "代码 '" + std::to_string(value) + "'"; break;
    }
  }
  return row;
}

// Flattens a record to its column values through its mapper, so that two records can be compared
// without knowing their type. Only the first colCount entries of the row's array are in use, hence
// the explicit end of the range.
std::vector<std::string> valuesOf(DAO& record) {
  std::unique_ptr<Mapper> mapper(record.createMapper());
  ITableData row;
  mapper->toTableData(row, &record);
  return std::vector<std::string>(row.colValue, row.colValue + row.colCount);
}

// Checks the start-up's result before the test makes its own call on the configuration file. The
// first four expectations would otherwise be unable to tell what the start-up achieved from what
// the later call added.
TEST_F(ReferenceTablesTest, StartUpFindsTheConfigurationModelWithItsTablesAndUpgradesWithoutFailure) {
  EXPECT_FALSE(log_->contains("项目文件自动版本升级失败")) << "the start-up's upgrade of the configuration file";
  EXPECT_EQ(MarvaneNew::getCurrPlatformStatus(), "OK");
  int newest = 0;
  // The version is read from the database and, two lines on, compared with the one held in memory
  // by the instance manager. Both must be 10, so a file that was upgraded while the manager kept
  // an old number fails here.
  ASSERT_EQ(MarvaneNew::getCurrMVNConfigMDM()->getCurrMaxVersionNoFromDB(newest, "M_MVNConfig").code, 0);
  EXPECT_EQ(newest, kConfigurationModelVersion);
  EXPECT_EQ(MarvaneNew::getCurrMVNConfigIDM()->modelVersion, kConfigurationModelVersion);

  // The configuration file is now passed to the call that sets the work database. The table checks
  // follow it, so they see the file as this second opening left it: each table still empty and
  // registered under the configuration database.
  const ResultMsg upgraded = MarvaneNew::setCurrentWorkDB(configPath_, 1);
  EXPECT_EQ(upgraded.code, 0) << upgraded.message;

  CommittedFile file(configPath_);
  for (const auto& [className, table] : kConfigurationTables) {
    EXPECT_EQ(file.rows(table), 0) << table;
    const RegisteredTable* declared = TableRegistry::find(className);
    ASSERT_NE(declared, nullptr) << className;
    EXPECT_EQ(declared->database, TableDatabase::Configuration) << className;
  }
}

// Saved with commit flag 0 they are in the file at once, through the
// configuration database's own session: a work record left pending stays
// out of its file. A new start-up reads every row back as it was.
TEST_F(ReferenceTablesTest, ConfigurationRowsAreCommittedAtOnceAndReadBackAfterARestart) {
  // This record is saved with flag 1 before any configuration row is written. If the configuration
  // saves below shared its session, their commits would write it too, and the work file would show
  // one row instead of none.
  S_P_MaterialDataDAO pendingInWork;
  ASSERT_EQ(pendingInWork.save(1).code, 0);

  std::map<std::string, std::pair<int, std::vector<std::string>>> saved;
  int seed = 1;
  // Each table gets its own seed: the first row's numbers start at 100, the second's at 200, and
  // so on. A row read back from the wrong table would therefore differ in its values.
  for (const auto& [className, table] : kConfigurationTables) {
    std::unique_ptr<DAO> prototype = recordOf(className);
    ASSERT_NE(prototype, nullptr);
    EXPECT_EQ(prototype->daoType, 0) << className;
    std::unique_ptr<Mapper> mapper(prototype->createMapper());
    // The prototype serves only for its mapper and column layout. The record that is saved is a
    // new object built from the filled row, which the unique_ptr owns.
    std::unique_ptr<DAO> record(mapper->fromTableData(filledRow(*prototype, seed++)));
    // Starting from -1 makes the positive id asserted after the save proof that the save assigned
    // it.
    record->id = -1;
    const ResultMsg stored = record->save(0);
    ASSERT_EQ(stored.code, 0) << className << ": " << stored.message;
    ASSERT_GT(record->id, 0) << className;
    // The values are taken after the save, so the comparison after the restart is with the record
    // as the save left it.
    saved[className] = {record->id, valuesOf(*record)};
  }
  {
    // The inner block makes both direct views of the files go away before the facade is torn down
    // and the files are opened again.
    CommittedFile config(configPath_);
    for (const auto& [className, table] : kConfigurationTables) EXPECT_EQ(config.rows(table), 1) << table;
    CommittedFile work(workPath_);
    EXPECT_EQ(work.rows("T_S_P_MaterialData_17"), 0);
  }

  // The old facade must be destroyed first. A plain assignment from make_unique would build the
  // new one while the old still existed, so two would be running at once and it would be no
  // restart.
  facade_.reset();
  facade_ = std::make_unique<MarvaneNew>(configPath_);
  for (const auto& [className, table] : kConfigurationTables) {
    std::list<DAO*> found;
    ASSERT_EQ(DAOFinder().findAll(className, found, nullptr).code, 0) << className;
    // The size is asserted before front() is called, as front() on an empty list is undefined. It
    // also guarantees that the single unique_ptr below takes over every record the finder
    // allocated.
    ASSERT_EQ(found.size(), 1u) << className;
    std::unique_ptr<DAO> record(found.front());
    EXPECT_EQ(record->GetDAOClassName(), className);
    EXPECT_EQ(record->id, saved[className].first) << className;
    EXPECT_EQ(valuesOf(*record), saved[className].second) << className;
  }
}

// Each of the sixteen is its own class on its own table.
struct NotationCase {
  const char* className;
  const char* table;
  // These plain function pointers hide the record type, so one loop can drive sixteen classes that
  // share no typed interface for codes.
  DAO* (*create)();
  int (*store)(int code);
  std::vector<std::pair<std::string, int>> (*findAll)();
};

// Saves one row with flag 0, so it is in the file at once, and returns the id it was given. Code 3
// gives the names "名称 3" and "name 3". A failed save is reported, but the id is still returned.
template <class Record>
int storeCode(int code) {
  Record record;
  record._code = code;
  record._cName = "名称 " + std::to_string(code);
  record._eName = "name " + std::to_string(code);
  EXPECT_EQ(record.save(0).code, 0);
  return record.id;
}

// The class name and code of every record FindAll appends behind a record
// the list held.
template <class Record>
std::vector<std::pair<std::string, int>> codesFound() {
  // The held record lives on the stack and only marks the front of the list. It has to be popped
  // before the loop, because the loop deletes whatever the list still contains.
  Record held;
  std::list<Record*> records{&held};
  EXPECT_EQ(Record::FindAll(records).code, 0);
  EXPECT_EQ(records.front(), &held);
  records.pop_front();
  std::vector<std::pair<std::string, int>> found;
  for (Record* record : records) {
    // The dictionary's names live in _cName and _eName; the inherited name keeps the default a
    // newly created record has, even after a read from the table.
    EXPECT_EQ(record->name, "new DAO");
    found.emplace_back(record->GetDAOClassName(), record->_code);
    delete record;
  }
  return found;
}

// Binds one class to its strings and its three functions. The strings are typed by hand and
// nothing here ties them to Record; the test below compares them with what the created object and
// its mapper report.
template <class Record>
NotationCase notation(const char* className, const char* table) {
  return {className, table, &Record::createObject, &storeCode<Record>, &codesFound<Record>};
}

// The position in this array sets the code each dictionary stores: the first stores 1, the
// sixteenth 16. Reordering entries is harmless, since codes and ids are both looked up by the same
// index.
const NotationCase kNotations[] = {
    notation<T_AutoCtrlNotationDAO>("T_AutoCtrlNotationDAO", "T_T_AutoCtrlNotation_1"),
    notation<T_BcnotationDAO>("T_BcnotationDAO", "T_T_Bcnotation_1"),
    notation<T_CargoNotationDAO>("T_CargoNotationDAO", "T_T_CargoNotation_1"),
    notation<T_ClassCharacterDAO>("T_ClassCharacterDAO", "T_T_ClassCharacter_1"),
    notation<T_EnvProNotationDAO>("T_EnvProNotationDAO", "T_T_EnvProNotation_1"),
    notation<T_MaterialGradeDAO>("T_MaterialGradeDAO", "T_T_MaterialGrade_1"),
    notation<T_NavAreaDAO>("T_NavAreaDAO", "T_T_NavArea_1"),
    notation<T_OperAreaTypeDAO>("T_OperAreaTypeDAO", "T_T_OperAreaType_1"),
    notation<T_RefPlantNotationDAO>("T_RefPlantNotationDAO", "T_T_RefPlantNotation_1"),
    notation<T_SegmentDAO>("T_SegmentDAO", "T_T_Segment_1"),
    notation<T_SerResNotationDAO>("T_SerResNotationDAO", "T_T_SerResNotation_1"),
    notation<T_ShipTypeNotationDAO>("T_ShipTypeNotationDAO", "T_T_ShipTypeNotation_1"),
    notation<T_SpecDutyNotationDAO>("T_SpecDutyNotationDAO", "T_T_SpecDutyNotation_1"),
    notation<T_SpecEquipNotationDAO>("T_SpecEquipNotationDAO", "T_T_SpecEquipNotation_1"),
    notation<T_SpecFeaNotationDAO>("T_SpecFeaNotationDAO", "T_T_SpecFeaNotation_1"),
    notation<T_SpecInspecNotationDAO>("T_SpecInspecNotationDAO", "T_T_SpecInspecNotation_1"),
};

// Works in two passes: all sixteen rows are written before any is read. Were two classes to share
// a table, the second pass would count two rows there and FindAll would return a foreign code.
// T_NavAreaDAO, at index 6, must yield exactly one pair, its own class name with code 7.
TEST_F(ReferenceTablesTest, EachNotationDictionaryIsItsOwnClassOnItsOwnTable) {
  std::vector<int> ids;
  for (std::size_t i = 0; i < std::size(kNotations); ++i) {
    const NotationCase& c = kNotations[i];
    std::unique_ptr<DAO> made(c.create());
    EXPECT_EQ(made->GetDAOClassName(), c.className);
    EXPECT_EQ(made->name, "new DAO");
    EXPECT_EQ(made->daoType, 0);
    std::unique_ptr<Mapper> mapper(made->createMapper());
    EXPECT_EQ(mapper->entityInnerName, c.table);
    ITableData row;
    ASSERT_EQ(mapper->toTableData(row, made.get()), 0);
    // Three columns, as many as the fields storeCode fills.
    EXPECT_EQ(row.colCount, 3) << c.className;
    // Ids are pushed in array order, so ids[i] belongs to kNotations[i] in the second pass.
    ids.push_back(c.store(static_cast<int>(i) + 1));
  }
  CommittedFile file(configPath_);
  for (std::size_t i = 0; i < std::size(kNotations); ++i) {
    const NotationCase& c = kNotations[i];
    EXPECT_EQ(file.rows(c.table), 1) << c.table;
    EXPECT_EQ(file.value(c.table, "Ccode_1", ids[i]), std::to_string(i + 1)) << c.table;
    const std::vector<std::pair<std::string, int>> expected{{c.className, static_cast<int>(i) + 1}};
    EXPECT_EQ(c.findAll(), expected) << c.className;
  }
}

// Whether Record::FindByID(int, Record*&) can be called.
template <class Record, class = void>
struct HasFindByID : std::false_type {};
// Chosen only when the call compiles; otherwise substitution fails quietly and the primary
// template answers false. declval of Record*& yields an lvalue, which a reference-to-pointer
// parameter needs. Nothing is executed, as decltype does not evaluate its operand.
template <class Record>
struct HasFindByID<Record, std::void_t<decltype(Record::FindByID(0, std::declval<Record*&>()))>> : std::true_type {};

// Checked at compile time, so giving one of these classes a FindByID stops the build of this test
// and has to be answered by moving the class to the assertion below.
static_assert(!HasFindByID<T_AutoCtrlNotationDAO>::value && !HasFindByID<T_BcnotationDAO>::value &&
              !HasFindByID<T_CargoNotationDAO>::value && !HasFindByID<T_ClassCharacterDAO>::value &&
              !HasFindByID<T_EnvProNotationDAO>::value && !HasFindByID<T_MaterialGradeDAO>::value &&
              !HasFindByID<T_NavAreaDAO>::value && !HasFindByID<T_OperAreaTypeDAO>::value &&
              !HasFindByID<T_RefPlantNotationDAO>::value && !HasFindByID<T_SegmentDAO>::value &&
              !HasFindByID<T_SerResNotationDAO>::value && !HasFindByID<T_ShipTypeNotationDAO>::value &&
              !HasFindByID<T_SpecDutyNotationDAO>::value && !HasFindByID<T_SpecEquipNotationDAO>::value &&
              !HasFindByID<T_SpecFeaNotationDAO>::value && !HasFindByID<T_SpecInspecNotationDAO>::value &&
              !HasFindByID<T_ClassDAO>::value && !HasFindByID<T_ShipFlagDAO>::value,
              "the notation, class and flag dictionaries have no FindByID");
static_assert(HasFindByID<T_RulesDAO>::value && HasFindByID<T_ShipTypeDAO>::value &&
              HasFindByID<T_Kwr_Tank_CorrosionTypeDAO>::value && HasFindByID<T_Kwr_Tank_TestTypeDAO>::value &&
              HasFindByID<S_MaterialDataDAO>::value && HasFindByID<S_P_EndConnectDataDAO>::value,
              "the other reference tables have FindByID");

// What a record read from a row whose only column is `column` = "41" holds as its code.
template <class Record>
int codeReadFrom(const char* column) {
  // The prototype only supplies the mapper. The row is built by hand with a single integer column,
  // so the code can come from nowhere but that column name.
  Record prototype;
  std::unique_ptr<Mapper> mapper(prototype.createMapper());
  ITableData row;
  row.colName[0] = column;
  row.colType[0] = 1;
  row.colValue[0] = "41";
  row.colCount = 1;
  std::unique_ptr<DAO> record(mapper->fromTableData(row));
  // The cast to a reference throws std::bad_cast if the mapper built a different class, where a
  // pointer cast would give null.
  return dynamic_cast<Record&>(*record)._code;
}

// The code column is read under its own spelling only.
TEST(CodeColumnSpelling, OnlyTheTablesOwnSpellingFillsTheCode) {
  // Asked of the helper instead of written as a number, so the expectation follows whatever the
  // helper makes of an empty text, the result expected when the column is not found.
  const int unfilled = StringHelper::string2int("");
  // Each table appears twice, once per spelling. The first three classes accept "Ccode_1" and the
  // last two "CCode_1"; the other spelling, different only in the case of one letter, must leave
  // the code unfilled. Unifying the spelling in a mapper would break one row of its pair.
  const struct {
    const char* label;
    const char* column;
    int (*read)(const char*);
    int code;
  } cases[] = {
      {"NavArea", "Ccode_1", &codeReadFrom<T_NavAreaDAO>, 41},
      {"NavArea", "CCode_1", &codeReadFrom<T_NavAreaDAO>, unfilled},
      {"Class", "Ccode_1", &codeReadFrom<T_ClassDAO>, 41},
      {"Class", "CCode_1", &codeReadFrom<T_ClassDAO>, unfilled},
      {"ShipFlag", "Ccode_1", &codeReadFrom<T_ShipFlagDAO>, 41},
      {"ShipFlag", "CCode_1", &codeReadFrom<T_ShipFlagDAO>, unfilled},
      {"Rules", "CCode_1", &codeReadFrom<T_RulesDAO>, 41},
      {"Rules", "Ccode_1", &codeReadFrom<T_RulesDAO>, unfilled},
      {"ShipType", "CCode_1", &codeReadFrom<T_ShipTypeDAO>, 41},
      {"ShipType", "Ccode_1", &codeReadFrom<T_ShipTypeDAO>, unfilled},
  };
  for (const auto& c : cases) EXPECT_EQ(c.read(c.column), c.code) << c.label << " " << c.column;
}

// The number is a position, not the suffix of the column: T_Kwr_Tank_CorrosionTypeDAO has position
// 3 while its column is CName_2. Entries with position 0 go with an empty column name.
const NameCase kNames[] = {
    {"S_MaterialDataDAO", 5, "CName_5"},
    {"S_ProfileDataDAO", 4, "CName_4"},
    {"T_Kwr_Tank_CorrosionTypeDAO", 3, "CName_2"},
    {"T_Kwr_Tank_TestTypeDAO", 3, "CName_2"},
    {"S_P_MaterialDataDAO", 5, "CName_17"},
    {"S_P_ProfileDataDAO", 4, "CName_16"},
    {"S_P_EndConnectDataDAO", 6, "CName_24"},
    {"T_NavAreaDAO", 0, ""},
    {"T_ClassDAO", 0, ""},
    {"T_ShipFlagDAO", 0, ""},
    {"T_RulesDAO", 0, ""},
    {"T_ShipTypeDAO", 0, ""},
    {"S_ProfileStandardSubStandardDAO", 0, ""},
    {"S_ProfileTypeParaNameDAO", 0, ""},
    {"S_ProfileTypePicDAO", 0, ""},
    {"S_ProfileTypeSubStandardDAO", 0, ""},
    {"S_P_MaterialDataStandardUsedDAO", 0, ""},
};

class ReferenceNameTest : public ReferenceTablesTest, public ::testing::WithParamInterface<NameCase> {};

// The list mixes both databases, so the file is chosen for each class: S_MaterialDataDAO leads to
// the configuration file, S_P_MaterialDataDAO to the work file.
TEST_P(ReferenceNameTest, NameReadBackFromItsPosition) {
  expectNameAtItsPosition(GetParam(), pathOf(GetParam().className));
}

// The class name becomes the test's name. GoogleTest requires these to be unique, so a class can
// be listed only once.
INSTANTIATE_TEST_SUITE_P(Reference, ReferenceNameTest, ::testing::ValuesIn(kNames),
                         [](const ::testing::TestParamInfo<NameCase>& info) { return info.param.className; });

// The records are saved as recordOf delivers them, without a field being set here. The value alone
// would not distinguish a number from a text, as it is compared as a string, so the stored type is
// checked as well.
TEST_F(ReferenceTablesTest, TheFirstColumnOfTheFourSmallLibrariesIsStoredAsTheText0) {
  const struct {
    const char* className;
    const char* table;
    const char* column;
  } cases[] = {
      {"S_ProfileStandardSubStandardDAO", "T_S_ProfileStandardSubStandard_7", "CProfileStandard_7"},
      {"S_ProfileTypeParaNameDAO", "T_S_ProfileTypeParaName_8", "CProfileType_8"},
      {"S_ProfileTypePicDAO", "T_S_ProfileTypePic_7", "CProfileType_7"},
      {"S_ProfileTypeSubStandardDAO", "T_S_ProfileTypeSubStandard_7", "CProfileType_7"},
  };
  CommittedFile file(configPath_);
  for (const auto& c : cases) {
    std::unique_ptr<DAO> record = recordOf(c.className);
    ASSERT_EQ(record->save(0).code, 0) << c.className;
    EXPECT_EQ(file.value(c.table, c.column, record->id), "0") << c.className;
    EXPECT_EQ(file.typeOf(c.table, c.column, record->id), "text") << c.className;
  }
}

// The pattern finders of the two profile tables, each on its own column.
template <class Record, ResultMsg (*Find)(std::string, std::list<Record*>&)>
Found findLike(const std::string& pattern, int times) {
  return findBehindHeldBy(Find, pattern, times);
}

struct PatternFinder {
  const char* label;
  const char* className;
  const char* table;
  const char* column;
  Found (*find)(const std::string& pattern, int times);
};
// GoogleTest finds this overload by argument-dependent lookup and prints the label for a
// parameter, in place of the struct's raw bytes.
void PrintTo(const PatternFinder& c, std::ostream* out) { *out << c.label; }

// Two tables with three searched columns each. The column name is used to store the rows and the
// function to search them, so a finder that searched a neighbouring column would meet only empty
// texts there and miss its matches.
const PatternFinder kPatternFinders[] = {
    {"Library_ByStandardGroupName", "S_ProfileDataDAO", "T_S_ProfileData_4", "CStandardGroupName_4",
     &findLike<S_ProfileDataDAO, &S_ProfileDataDAO::FindByStandardGroupName>},
    {"Library_BySubStandardGroupName", "S_ProfileDataDAO", "T_S_ProfileData_4", "CSubStandardGroupName_4",
     &findLike<S_ProfileDataDAO, &S_ProfileDataDAO::FindBySubStandardGroupName>},
    {"Library_ByType", "S_ProfileDataDAO", "T_S_ProfileData_4", "CType_4",
     &findLike<S_ProfileDataDAO, &S_ProfileDataDAO::FindByType>},
    {"Project_ByStandardGroupName", "S_P_ProfileDataDAO", "T_S_P_ProfileData_16", "CStandardGroupName_16",
     &findLike<S_P_ProfileDataDAO, &S_P_ProfileDataDAO::FindByStandardGroupName>},
    {"Project_BySubStandardGroupName", "S_P_ProfileDataDAO", "T_S_P_ProfileData_16", "CSubStandardGroupName_16",
     &findLike<S_P_ProfileDataDAO, &S_P_ProfileDataDAO::FindBySubStandardGroupName>},
    {"Project_ByType", "S_P_ProfileDataDAO", "T_S_P_ProfileData_16", "CType_16",
     &findLike<S_P_ProfileDataDAO, &S_P_ProfileDataDAO::FindByType>},
};

// The values the searched column holds, one row each; every other column of
// these rows holds the empty text.
const char* const kStoredValues[] = {"", "HP", "HP'x", "H_", "HPX", " HP ", "'", "中文型材", "' OR '1'='1"};

class PatternFinderTest : public ReferenceTablesTest, public ::testing::WithParamInterface<PatternFinder> {
 protected:
  // The base set-up has to run first, since storing needs the running facade. The rows are then
  // written anew for each test, and the map remembers which id each value received. Values must be
  // distinct, or a later id would replace an earlier one.
  void SetUp() override {
    ReferenceTablesTest::SetUp();
    for (const char* value : kStoredValues) idOf_[value] = storeWith(GetParam().className, GetParam().column, value);
  }

  // Translates expected values into sorted ids, keeping repeats. The lookup uses at(), so a value
  // missing from kStoredValues throws instead of silently adding an id of 0.
  std::vector<int> idsOf(const std::vector<std::string>& values) {
    std::vector<int> ids;
    for (const std::string& value : values) ids.push_back(idOf_.at(value));
    std::sort(ids.begin(), ids.end());
    return ids;
  }

  std::map<std::string, int> idOf_;
};

TEST_P(PatternFinderTest, TheArgumentIsTheWholePatternAndNeverSql) {
  const PatternFinder& finder = GetParam();
  // The patterns follow SQL's LIKE: % stands for any run of characters, _ for exactly one. "H_"
  // therefore matches "HP" and "H_" but not the three-character "HPX", and "HP%" skips " HP "
  // because of its leading space. The empty pattern matches only the empty text.
  const struct {
    std::string pattern;
    std::vector<std::string> matches;
  } cases[] = {
      {"", {""}},
      {"%", {"", "HP", "HP'x", "H_", "HPX", " HP ", "'", "中文型材", "' OR '1'='1"}},
      {"HP", {"HP"}},  // no wildcard is added
      {"HP%", {"HP", "HP'x", "HPX"}},
      {"H_", {"HP", "H_"}},
      {" HP ", {" HP "}},
      {"HP'x", {"HP'x"}},
      {"'", {"'"}},
      {"%'%", {"HP'x", "'", "' OR '1'='1"}},
      {"中文%", {"中文型材"}},
      // Pasted into SQL, these would match every row or delete them.
      {"x' OR '1'='1", {}},
      {"' OR '1'='1", {"' OR '1'='1"}},
      {"x'; DELETE FROM \"" + std::string(finder.table) + "\"; --", {}},
  };
  for (const auto& c : cases) {
    const Found found = finder.find(c.pattern, 1);
    EXPECT_EQ(found.result.code, 0) << finder.label << " [" << c.pattern << "]: " << found.result.message;
    EXPECT_TRUE(found.heldStaysFirst) << finder.label << " [" << c.pattern << "]";
    EXPECT_EQ(found.ids, idsOf(c.matches)) << finder.label << " [" << c.pattern << "]";
  }
  // Counted after all patterns have run: the nine rows must still be there, which rules out that
  // the DELETE text was executed as a statement.
  CommittedFile file(pathOf(finder.className));
  EXPECT_EQ(file.rows(finder.table), static_cast<int>(std::size(kStoredValues)));
}

// Three rows match "HP%", so two searches into one list must leave six ids, each occurring twice.
// The finder appends and neither clears the list nor drops duplicates.
TEST_P(PatternFinderTest, TwiceIntoOneListGivesEveryMatchTwiceAsSeparateRecords) {
  const Found found = GetParam().find("HP%", 2);
  EXPECT_EQ(found.result.code, 0);
  std::vector<int> twice = idsOf({"HP", "HP'x", "HPX", "HP", "HP'x", "HPX"});
  std::sort(twice.begin(), twice.end());
  EXPECT_EQ(found.ids, twice);
}

INSTANTIATE_TEST_SUITE_P(Reference, PatternFinderTest, ::testing::ValuesIn(kPatternFinders),
                         [](const ::testing::TestParamInfo<PatternFinder>& info) { return info.param.label; });

// The column's suffix is 26 although the table's is 24, so the column name cannot be derived from
// the table name.
const FinderCase kTypeFinder[] = {
    {"EndConnect_ByType", "S_P_EndConnectDataDAO", "CType_26", 0,
     &findBehindHeld<S_P_EndConnectDataDAO, &S_P_EndConnectDataDAO::FindByType>},
};

class EndConnectFinderTest : public ReferenceTablesTest, public ::testing::WithParamInterface<FinderCase> {};

TEST_P(EndConnectFinderTest, FindsExactlyItsRows) { expectFindsExactlyItsRows(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Reference, EndConnectFinderTest, ::testing::ValuesIn(kTypeFinder),
                         [](const ::testing::TestParamInfo<FinderCase>& info) { return info.param.label; });

class EndConnectDeleteTest : public ReferenceTablesTest {
 protected:
  // Four rows are saved as pending and committed together, leaving types 3, 3, 4 and 0 in the
  // file. The log is cleared last, so the tests count only what their own calls write.
  void SetUp() override {
    ReferenceTablesTest::SetUp();
    for (int type : {3, 3, 4, 0}) store(type, 1);
    ASSERT_EQ(MarvaneNew::updateCommit().code, 0);
    log_->clear();
  }

  static void store(int type, int commitFlag) {
    S_P_EndConnectDataDAO connection;
    connection._type = type;
    EXPECT_EQ(connection.save(commitFlag).code, 0);
  }

  // A multiset keeps the two rows of type 3 apart, which a set would merge. FindAll allocates the
  // records, so each is deleted once its type is noted.
  static std::multiset<int> storedTypes() {
    std::list<S_P_EndConnectDataDAO*> all;
    EXPECT_EQ(S_P_EndConnectDataDAO::FindAll(all).code, 0);
    std::multiset<int> types;
    for (auto* record : all) {
      types.insert(record->_type);
      delete record;
    }
    return types;
  }

  const std::string table_ = "T_S_P_EndConnectData_24";
  // The text a log entry of this delete is recognised by: the table name directly followed by the
  // class and method.
  const std::string location_ = "T_S_P_EndConnectData_24S_P_EndConnectDataDAO::delAllByType()";
};

// The caller's own type is 4, yet the first call removes the rows of type 3, so the argument
// decides and not the record. The file's count goes from 4 to 2, stays at 2 for type 9, which no
// row has and which still counts as success, and drops to 1 once the pending delete is committed.
TEST_F(EndConnectDeleteTest, DeletesItsTypeOnlyAndLeavesTheCallerAsItWas) {
  S_P_EndConnectDataDAO caller;
  caller.id = 4242;
  caller._type = 4;
  caller.name = "caller";
  CommittedFile file(workPath_);

  EXPECT_EQ(caller.delAllByType(3, 0).code, 0);
  EXPECT_EQ(file.rows(table_), 2);
  EXPECT_EQ(storedTypes(), (std::multiset<int>{4, 0}));
  EXPECT_EQ(caller.delAllByType(9, 0).code, 0);
  EXPECT_EQ(file.rows(table_), 2);

  EXPECT_EQ(caller.delAllByType(4, 1).code, 0);
  EXPECT_EQ(file.rows(table_), 2);  // pending until the next commit
  ASSERT_EQ(MarvaneNew::updateCommit().code, 0);
  EXPECT_EQ(file.rows(table_), 1);
  EXPECT_EQ(storedTypes(), (std::multiset<int>{0}));

  EXPECT_EQ(caller.id, 4242);
  EXPECT_EQ(caller._type, 4);
  EXPECT_EQ(caller.name, "caller");
  EXPECT_EQ(log_->count(location_), 0u);
}

// With flag 0 the commit after a refused delete succeeds (it writes the
// pending row), yet the refusal is what the caller learns, and it is logged.
TEST_F(EndConnectDeleteTest, ARefusedDeleteIsReportedAndLoggedEvenWhenTheCommitSucceeds) {
  CommittedFile file(workPath_);
  // Deletes are refused before the new row is saved, and that row stays pending. It gives the
  // commit inside the next call something to write.
  file.refuseDeletes(table_);
  store(9, 1);
  log_->clear();

  S_P_EndConnectDataDAO caller;
  const ResultMsg refused = caller.delAllByType(3, 0);
  EXPECT_NE(refused.code, 0);
  EXPECT_NE(refused.message.find("delete refused"), std::string::npos) << refused.message;
  // Five rows are the original four plus the pending one: the commit went through although the
  // delete did not.
  EXPECT_EQ(file.rows(table_), 5);
  EXPECT_EQ(log_->count(location_), 1u);
  // One line in total, not just one with this location, so the refusal is not logged a second time
  // elsewhere.
  EXPECT_EQ(log_->lines().size(), 1u);

  log_->clear();
  // With flag 1 the refusal must be reported and logged in the same way, without relying on the
  // commit that flag 0 brings. All five rows remain afterwards.
  EXPECT_NE(caller.delAllByType(3, 1).code, 0);
  EXPECT_EQ(log_->count(location_), 1u);
  EXPECT_EQ(storedTypes(), (std::multiset<int>{0, 3, 3, 4, 9}));
}

}  // namespace
}  // namespace MarvaneSpace
