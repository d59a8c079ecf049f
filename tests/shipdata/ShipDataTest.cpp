// The ship general data: the one-row tables, the web frames' finder and
// delete by area and location, the definitions read by their index, the
// quantities kept under two columns of two types, and the finders' texts.

#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>
#include <list>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "CommittedFile.h"
#include "MVNService/InstanceDataManager.h"
#include "MVNService/MVNSession.h"
#include "PlatformCalls.h"
#include "StoredFile.h"
#include "TableCases.h"
#include "TestWorld.h"
#include "core/DAOFinder.h"
#include "core/Mapper.h"
#include "shipdata/BCBHFrDefTableDAO.h"
#include "shipdata/BHDAddFrDefTableDAO.h"
#include "shipdata/BLocalTableDAO.h"
#include "shipdata/BasicDataDAO.h"
#include "shipdata/BendTorsionDAO.h"
#include "shipdata/BhdFrDefTableDAO.h"
#include "shipdata/BottomHorizonDAO.h"
#include "shipdata/BulkHeadAreaTableDAO.h"
#include "shipdata/ClassAndNotationDAO.h"
#include "shipdata/ConstructInfoDAO.h"
#include "shipdata/DraughtCheckInfoDAO.h"
#include "shipdata/DraughtTableListDAO.h"
#include "shipdata/EnginesInfoDAO.h"
#include "shipdata/FPSOBasicDataDAO.h"
#include "shipdata/FrameInfoDAO.h"
#include "shipdata/FrameTableDAO.h"
#include "shipdata/FramedefineDAO.h"
#include "shipdata/HighStrSteelScaleDAO.h"
#include "shipdata/HullGirderLoadDAO.h"
#include "shipdata/HullGirderLoadListTableDAO.h"
#include "shipdata/ManagementInfoDAO.h"
#include "shipdata/OperInfoDAO.h"
#include "shipdata/TonnageInfoDAO.h"
#include "shipdata/WaterBulkheadDAO.h"
#include "shipdata/WebFrameTableDAO.h"

namespace MarvaneSpace {
namespace {

// The five classes without a FindByID; every other one has it.
template <class Record, class = void>
struct HasFindByID : std::false_type {};
// Chosen when Record::FindByID can be called with an int and a Record pointer reference; void_t
// then gives void, which matches the default argument. Otherwise the substitution fails without an
// error and the false case above remains.
template <class Record>
struct HasFindByID<Record, std::void_t<decltype(Record::FindByID(0, std::declval<Record*&>()))>> : std::true_type {};
// Checked at compile time: giving one of these classes a FindByID stops the build here.
static_assert(!HasFindByID<ConstructInfoDAO>::value);
static_assert(!HasFindByID<EnginesInfoDAO>::value);
static_assert(!HasFindByID<TonnageInfoDAO>::value);
static_assert(!HasFindByID<FrameInfoDAO>::value);
static_assert(!HasFindByID<BHDAddFrDefTableDAO>::value);
// The counterpart of the checks above. If the signature of FindByID changed, the trait would turn
// false everywhere and those checks would still pass, but these would not.
static_assert(HasFindByID<BasicDataDAO>::value && HasFindByID<FrameTableDAO>::value &&
              HasFindByID<FramedefineDAO>::value && HasFindByID<BhdFrDefTableDAO>::value &&
              HasFindByID<DraughtCheckInfoDAO>::value && HasFindByID<WebFrameTableDAO>::value);

// SQL the session still holds for a later commit; the tests use it to tell a deferred change from
// one written at once.
std::string pendingSql() { return MarvaneNew::getCurrentWorkDBIDM()->getPSession()->sqlText; }

// Adds nothing to WorkFileWorld but the suite's name, and is the base of the parameterized name
// test at the end.
class ShipDataTest : public WorkFileWorld {};

// ---- One-row tables ----------------------------------------------------

// What a one-row FindAll made of a pointer to a record the caller held.
struct FirstRow {
  ResultMsg result;
  // True when FindAll left the caller's pointer alone, as it does on an empty table.
  bool pointerKept = false;
  // The record FindAll delivered, owned here; null when the pointer was kept.
  std::unique_ptr<DAO> record;
};

// Passes FindAll a pointer that already points to a record, to see whether it is replaced. The
// result is held as a plain DAO, so one function type serves all the one-row classes.
template <class Record>
FirstRow firstRow() {
  Record held;
  Record* pointer = &held;
  FirstRow first;
  first.result = Record::FindAll(pointer);
  first.pointerKept = pointer == &held;
  // Taken over only when the pointer was replaced: held lives on the stack and must not be deleted
  // by the unique_ptr.
  if (!first.pointerKept) first.record.reset(pointer);
  return first;
}

// The function pointer hides the record's class, so the tables can be gone through in a plain
// loop.
struct OneRowCase {
  const char* className;
  const char* table;
  FirstRow (*first)();
};
const OneRowCase kOneRowTables[] = {
    {"BasicDataDAO", "T_BasicData_1", &firstRow<BasicDataDAO>},
    {"ClassAndNotationDAO", "T_ClassAndNotation_1", &firstRow<ClassAndNotationDAO>},
    {"ConstructInfoDAO", "T_ConstructInfo_1", &firstRow<ConstructInfoDAO>},
    {"EnginesInfoDAO", "T_EnginesInfo_1", &firstRow<EnginesInfoDAO>},
    {"TonnageInfoDAO", "T_TonnageInfo_1", &firstRow<TonnageInfoDAO>},
    {"ManagementInfoDAO", "T_ManagementInfo_1", &firstRow<ManagementInfoDAO>},
    {"OperInfoDAO", "T_OperInfo_1", &firstRow<OperInfoDAO>},
    {"FPSOBasicDataDAO", "T_FPSOBasicData_61", &firstRow<FPSOBasicDataDAO>},
    {"HighStrSteelScaleDAO", "T_HighStrSteelScale_1", &firstRow<HighStrSteelScaleDAO>},
    {"FrameTableDAO", "T_FrameTable_4", &firstRow<FrameTableDAO>},
    {"WaterBulkheadDAO", "T_WaterBulkhead_1", &firstRow<WaterBulkheadDAO>},
    {"HullGirderLoadDAO", "T_HullGirderLoad_1", &firstRow<HullGirderLoadDAO>},
    {"DraughtCheckInfoDAO", "T_DraughtCheckInfo_61", &firstRow<DraughtCheckInfoDAO>},
};

// A record of `className` whose every column holds a value of its own for
// `generation`; `values` receives them as a connection of its own reads the
// stored row after its id ("|" before each).
std::unique_ptr<DAO> recordOfGeneration(const std::string& className, int generation, std::string& values) {
  values.clear();
  // The lambda fills the row column by column and notes each value in the caller's text as it
  // goes, so both come from the same source.
  return recordFromRow(className, [&](ITableData& row) {
    for (int i = 0; i < row.colCount; ++i) {
      // For generation 2, column 0 gets 200 when its type is 1 and 200.5 when it is 3, and any
      // other type gets "g2 c0". The column number keeps neighbours apart and the generation keeps
      // one save apart from the next, so swapped or stale columns are noticed.
      const std::string number = std::to_string(100 * generation + i);
      if (row.colType[i] == 1) row.colValue[i] = number;
      else if (row.colType[i] == 3) row.colValue[i] = number + ".5";
      else row.colValue[i] = "g" + std::to_string(generation) + " c" + std::to_string(i);
      values += "|" + row.colValue[i];
    }
  });
}

// Gives a record's values in the same form as recordOfGeneration, "|" before each and without the
// id, so the two texts can be compared directly.
std::string mappedValues(DAO& record) {
  std::unique_ptr<Mapper> mapper(record.createMapper());
  ITableData row;
  mapper->toTableData(row, &record);
  std::string values;
  for (int i = 0; i < row.colCount; ++i) values += "|" + row.colValue[i];
  return values;
}

TEST_F(ShipDataTest, OneRowTablesNeverGainASecondRowWhateverIdTheSavedRecordHolds) {
  for (const OneRowCase& c : kOneRowTables) {
    SCOPED_TRACE(c.className);
    const std::string all = std::string("SELECT * FROM \"") + c.table + "\" ORDER BY id";
    // The table is still empty: FindAll succeeds all the same and leaves the pointer as it was.
    FirstRow none = c.first();
    EXPECT_EQ(none.result.code, 0);
    EXPECT_TRUE(none.pointerKept);

    // The first save inserts; every later one, whatever id its record
    // holds (none, the row's own, one no row has) and whatever its flag,
    // writes over that row and commits at once.
    int rowId = 0;
    // Pairs of held id and flag. Flag 1 defers the save of other records in these tests but not
    // here, and 4711, an id with no row, is not refused as an update.
    const std::pair<int, int> saves[] = {{-1, 1}, {-1, 0}, {0, 5}, {-1, -1}, {4711, 1}, {1, 0}};
    int generation = 0;
    for (const auto& [heldId, flag] : saves) {
      SCOPED_TRACE("id " + std::to_string(heldId) + ", flag " + std::to_string(flag));
      std::string values;
      // A new generation for every save, so a column that the save failed to write would still
      // show the value of the one before.
      std::unique_ptr<DAO> record = recordOfGeneration(c.className, ++generation, values);
      ASSERT_NE(record, nullptr);
      record->id = heldId;
      ASSERT_EQ(record->save(flag).code, 0);
      // Set by the first save only. Each later record must end up with this same id, whatever it
      // held before.
      if (rowId == 0) rowId = record->id;
      ASSERT_GT(rowId, 0);
      EXPECT_EQ(record->id, rowId);
      EXPECT_EQ(pendingSql(), "");
      // The comparison covers the whole table, so it fails on a second row as well as on a wrong
      // value.
      EXPECT_EQ(stored(all), std::vector<std::string>{std::to_string(rowId) + values});

      FirstRow first = c.first();
      EXPECT_EQ(first.result.code, 0);
      ASSERT_NE(first.record, nullptr);
      EXPECT_EQ(first.record->id, rowId);
      EXPECT_EQ(mappedValues(*first.record), values);
    }

    // Rows stored by other means: the first one delivered is written over,
    // even by a record holding the other row's id, which stays as it was.
    stored(std::string("DELETE FROM \"") + c.table + "\"");
    // Two rows cannot come about through save, so they are inserted with plain SQL, with the id
    // alone.
    stored(std::string("INSERT INTO \"") + c.table + "\" (id) VALUES (3), (8)");
    const std::vector<std::string> before = stored(all);
    ASSERT_EQ(before.size(), 2u);
    std::string values;
    std::unique_ptr<DAO> record = recordOfGeneration(c.className, 9, values);
    record->id = 8;
    ASSERT_EQ(record->save(1).code, 0);
    // The record came in with id 8 and leaves with 3, the id of the row it was really written to.
    EXPECT_EQ(record->id, 3);
    // before[1] is row 8 as it was before the save; it must come out unchanged.
    EXPECT_EQ(stored(all), (std::vector<std::string>{"3" + values, before[1]}));
    stored(std::string("DELETE FROM \"") + c.table + "\"");
  }
}

// ---- Quantities kept under two columns -------------------------------------

struct TwinCase {
  const char* className;
  const char* table;
  const char* intColumn;
  const char* doubleColumn;
  // The cases use lambdas without captures, which convert to these plain function pointers. Each
  // one casts the DAO back to its own class.
  void (*set)(DAO&, int, double);
  std::pair<int, double> (*get)(DAO&);
};
// The naming is not uniform: for BhdFrDefTableDAO the whole number is the field with the suffix
// and the plain name is the double, while in the other two it is the reverse.
const TwinCase kTwins[] = {
    {"WebFrameTableDAO", "T_WebFrameTable_33", "CSpaceNumBetweenFrames_33", "CSpaceNumBetweenFrames_39",
     [](DAO& r, int i, double d) {
       // A cast to a reference throws std::bad_cast on a record of another class, so a wrong class
       // name in the table cannot go unnoticed.
       dynamic_cast<WebFrameTableDAO&>(r).spaceNumBetweenFrames = i;
       dynamic_cast<WebFrameTableDAO&>(r).spaceNumBetweenFrames_double = d;
     },
     [](DAO& r) {
       auto& w = dynamic_cast<WebFrameTableDAO&>(r);
       return std::make_pair(w.spaceNumBetweenFrames, w.spaceNumBetweenFrames_double);
     }},
    {"BhdFrDefTableDAO", "T_BhdFrDefTable_1", "CHgirderNum_int_53", "CHgirderNum_30",
     [](DAO& r, int i, double d) {
       dynamic_cast<BhdFrDefTableDAO&>(r).hgirderNum_int = i;
       dynamic_cast<BhdFrDefTableDAO&>(r).hgirderNum = d;
     },
     [](DAO& r) {
       auto& b = dynamic_cast<BhdFrDefTableDAO&>(r);
       return std::make_pair(b.hgirderNum_int, b.hgirderNum);
     }},
    {"BCBHFrDefTableDAO", "T_BCBHFrDefTable_33", "CCorDepth_33", "CCorDepth_double_53",
     [](DAO& r, int i, double d) {
       dynamic_cast<BCBHFrDefTableDAO&>(r).corDepth = i;
       dynamic_cast<BCBHFrDefTableDAO&>(r).corDepth_double = d;
     },
     [](DAO& r) {
       auto& b = dynamic_cast<BCBHFrDefTableDAO&>(r);
       return std::make_pair(b.corDepth, b.corDepth_double);
     }},
};

TEST_F(ShipDataTest, TheTwoColumnsOfOneQuantityKeepTheirOwnValues) {
  // The two values of a pair differ in each case, so a column filled from the other one is
  // noticed: 2 and 7.25 are not roundings of each other, and -6 and 6.0 differ only in sign.
  const std::pair<int, double> pairs[] = {{4, 0.0}, {0, 3.0}, {2, 7.25}, {-6, 6.0}};
  for (const TwinCase& c : kTwins) {
    for (const auto& [whole, fraction] : pairs) {
      SCOPED_TRACE(std::string(c.className) + " " + std::to_string(whole) + " / " + std::to_string(fraction));
      std::unique_ptr<DAO> record = recordOf(c.className);
      c.set(*record, whole, fraction);
      ASSERT_EQ(record->save(0).code, 0);
      // Opened after the save has committed, so what follows is checked in the stored file and not
      // in the record in memory.
      CommittedFile file(workPath_);
      EXPECT_EQ(file.typeOf(c.table, c.intColumn, record->id), "integer");
      EXPECT_EQ(file.value(c.table, c.intColumn, record->id), std::to_string(whole));
      EXPECT_EQ(file.typeOf(c.table, c.doubleColumn, record->id), "real");
      // Compared as a number, since the text form of a real may vary. Exact equality holds because
      // 0, 3, 7.25 and 6 have exact binary forms.
      EXPECT_EQ(std::stod(file.value(c.table, c.doubleColumn, record->id)), fraction);
      std::unique_ptr<DAO> readBack = foundByID(c.className, record->id);
      ASSERT_NE(readBack, nullptr);
      EXPECT_EQ(c.get(*readBack), std::make_pair(whole, fraction));
    }
  }
}

// ---- Web frames by area and location ----------------------------------------

// Rows (area, location); the ids of the saved ones in `ids`.
const std::pair<int, int> kZones[] = {{2, 1}, {2, 3}, {1, 1}, {2, 1}, {1, 2}};

// Stores the zones one at a time, so ids[i] is the row of kZones[i]. Entries 0 and 3 share area 2
// and location 1, which gives the finder and the delete a pair with two rows.
std::vector<int> saveZones() {
  std::vector<int> ids;
  for (const auto& [area, location] : kZones) {
    WebFrameTableDAO zone;
    zone.areaType = area;
    zone.locationType = location;
    zone.startFrame = "FR" + std::to_string(ids.size());
    // Flag 0 commits at once, so the id is known on the next line. EXPECT is used because an
    // ASSERT cannot stand in a function that returns a value.
    EXPECT_EQ(zone.save(0).code, 0);
    ids.push_back(zone.id);
  }
  return ids;
}

const char* const kZonesStored = "SELECT id FROM T_WebFrameTable_33 ORDER BY id";

TEST_F(ShipDataTest, WebFramesAreFoundByAreaAndLocationTogether) {
  const std::vector<int> ids = saveZones();
  PlatformCalls calls;
  // Area 2 alone would also give ids[1], and location 1 alone would also give ids[2], so the first
  // case passes only if both conditions hold together. No row has area 3.
  const struct {
    int area, location;
    std::vector<int> ids;
  } cases[] = {{2, 1, {ids[0], ids[3]}}, {1, 2, {ids[4]}}, {1, 1, {ids[2]}}, {3, 2, {}}, {3, 1, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.area) + "," + std::to_string(c.location));
    // The helper works with a single key, so area and location travel as a pair that the lambda
    // takes apart again for FindByType.
    const Found found = findBehindHeldBy<WebFrameTableDAO, std::pair<int, int>>(
        [](std::pair<int, int> key, std::list<WebFrameTableDAO*>& records) {
          return WebFrameTableDAO::FindByType(key.first, key.second, records);
        },
        std::make_pair(c.area, c.location));
    EXPECT_EQ(found.result.code, 0);
    EXPECT_TRUE(found.heldStaysFirst);
    EXPECT_EQ(found.ids, c.ids);
  }
  const std::vector<PlatformCall> reads = calls.readsOf("T_WebFrameTable_33");
  ASSERT_EQ(reads.size(), std::size(cases));
  EXPECT_FALSE(reads[0].ordered);
  // Each condition is shown as column, operation, value and connector. The first carries the " and
  // " that joins it to the second, and the last one has none.
  EXPECT_EQ(conditionsText(reads[0].conditions), "[CAreaType_33| = |2| and ][CLocationType_33| = |1|]");
}

TEST_F(ShipDataTest, DeletingByAreaAndLocationTakesThatPairOnlyDeferredOrAtOnce) {
  const std::vector<int> ids = saveZones();
  // Turns ids into the text rows that stored() gives for kZonesStored.
  auto idsText = [](std::vector<int> kept) {
    std::vector<std::string> text;
    for (int id : kept) text.push_back(std::to_string(id));
    return text;
  };
  PlatformCalls calls;
  // Given the id, area and location of the third zone, which must survive: a delete that went by
  // the caller's own fields would remove that row.
  WebFrameTableDAO caller;  // its own fields play no part
  caller.id = ids[2];
  caller.areaType = 1;
  caller.locationType = 1;

  // Flag 1 only queues the delete. The file keeps all five rows until updateCommit, which then
  // removes both rows of the pair.
  EXPECT_EQ(caller.delAllByType(2, 1, 1).code, 0);
  EXPECT_EQ(stored(kZonesStored), idsText(ids));  // pending
  EXPECT_NE(pendingSql(), "");
  ASSERT_EQ(MarvaneNew::updateCommit().code, 0);
  EXPECT_EQ(stored(kZonesStored), idsText({ids[1], ids[2], ids[4]}));

  // Flag 0 commits within the call, so the one row of area 1 and location 2 is gone at once and
  // nothing is left pending.
  EXPECT_EQ(caller.delAllByType(1, 2, 0).code, 0);
  EXPECT_EQ(pendingSql(), "");
  EXPECT_EQ(stored(kZonesStored), idsText({ids[1], ids[2]}));
  // A pair that no row has is no error: the call returns 0 and the table stays the same.
  EXPECT_EQ(caller.delAllByType(4, 4, 0).code, 0);
  EXPECT_EQ(stored(kZonesStored), idsText({ids[1], ids[2]}));

  EXPECT_EQ(caller.id, ids[2]);
  EXPECT_EQ(caller.areaType, 1);
  EXPECT_EQ(caller.locationType, 1);
  const std::vector<PlatformCall> deletes = calls.deletesOf("T_WebFrameTable_33");
  // One delete call for each delAllByType, the one that matched nothing included.
  ASSERT_EQ(deletes.size(), 3u);
  EXPECT_EQ(conditionsText(deletes[0].conditions), "[CAreaType_33| = |2| and ][CLocationType_33| = |1|]");
  EXPECT_EQ(conditionsText(deletes[1].conditions), "[CAreaType_33| = |1| and ][CLocationType_33| = |2|]");
  // Successful deletes leave no entry in the log under this method's name.
  EXPECT_FALSE(log_->contains("delAllByType"));
}

// The delete's refusal is the result also when the commit that follows it
// succeeds: that commit stores a pending save.
TEST_F(ShipDataTest, ARefusedDeleteByAreaAndLocationIsReportedThoughItsCommitSucceeds) {
  saveZones();
  // Only deletes on this table are refused; the inserts below still go through, which is what lets
  // the commit succeed.
  CommittedFile(workPath_).refuseDeletes("T_WebFrameTable_33");
  for (int commitFlag : {0, 1}) {
    SCOPED_TRACE(commitFlag);
    // Gives the commit something to store, so its success can be seen apart from the refused
    // delete.
    WebFrameTableDAO pending;
    ASSERT_EQ(pending.save(1).code, 0);
    // Cleared after the save, so the single line expected below can only come from the delete.
    log_->clear();
    const ResultMsg refused = WebFrameTableDAO().delAllByType(2, 1, commitFlag);
    EXPECT_NE(refused.code, 0);
    EXPECT_NE(refused.message.find("delete refused"), std::string::npos) << refused.message;
    EXPECT_EQ(log_->count("T_WebFrameTable_33WebFrameTableDAO::delAllByType() : "), 1u);
    EXPECT_EQ(log_->lines().size(), 1u);
    // With flag 0 the pending record is stored as the sixth row, although the call itself reports
    // the refusal. With flag 1 no commit is expected yet, and the record waits for the
    // updateCommit after the loop.
    if (commitFlag == 0) {
      EXPECT_EQ(pendingSql(), "");
      EXPECT_EQ(stored(kZonesStored).size(), std::size(kZones) + 1);  // the commit ran
    }
  }
  ASSERT_EQ(MarvaneNew::updateCommit().code, 0);
  // Both rows of area 2 and location 1 are still there after two refused deletes and two commits.
  EXPECT_EQ(stored("SELECT count(*) FROM T_WebFrameTable_33 WHERE CAreaType_33 = 2 AND CLocationType_33 = 1"),
            std::vector<std::string>{"2"});
}

// A read that fails in a finder by several attributes is logged under that
// finder's own name.
TEST_F(ShipDataTest, AFailedReadByManyAttributesIsLoggedUnderItsFindersName) {
  PlatformCalls calls;
  // The finders must hand on this code and message unchanged, so both cases expect 7 and the same
  // text.
  calls.failReadsOf("T_WebFrameTable_33", {7, "read refused"});
  const struct {
    const char* location;
    // The finders fill lists of different types, so each lambda brings its findings into one list
    // of DAO pointers.
    ResultMsg (*find)(std::list<DAO*>&);
  } cases[] = {
      {"T_WebFrameTable_33DAOFinder::findByManyAndAttr() : read refused",
       [](std::list<DAO*>& found) {
         // A list of WebFrameTableDAO pointers cannot be passed as a list of DAO pointers, hence
         // the separate list and the copy.
         std::list<WebFrameTableDAO*> records;
         const ResultMsg result = WebFrameTableDAO::FindByType(2, 1, records);
         found.insert(found.end(), records.begin(), records.end());
         return result;
       }},
      {"T_WebFrameTable_33DAOFinder::findByManyOrAttr() : read refused",
       [](std::list<DAO*>& found) {
         // Called on DAOFinder directly and by attribute names, where the case above reaches its
         // finder through FindByType.
         return DAOFinder().findByManyOrAttr("WebFrameTableDAO", {"_areaType", "_locationType"}, {" = ", " = "},
                                             {"2", "1"}, found, nullptr);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.location);
    log_->clear();
    std::list<DAO*> found;
    const ResultMsg result = c.find(found);
    EXPECT_EQ(result.code, 7);
    EXPECT_EQ(result.message, "read refused");
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(log_->count(c.location), 1u);
    EXPECT_EQ(log_->lines().size(), 1u);
  }
  // The log is cleared at the start of every round, so this sees the last one; the line counts in
  // the loop cover both.
  EXPECT_FALSE(log_->contains("findByOneAttr"));
}

// ---- Finders and their order -----------------------------------------------

template <class Record>
ResultMsg listAll() {
  // Frees what FindAll delivered and keeps only the result, since the caller looks at the recorded
  // read and not at the rows.
  std::list<Record*> records;
  const ResultMsg result = Record::FindAll(records);
  for (Record* record : records) delete record;
  return result;
}

template <class Record>
ResultMsg firstOnly() {
  // Same signature as listAll, so one-row classes and list classes fit the same table of cases. A
  // delivered record is freed along with the FirstRow.
  return firstRow<Record>().result;
}

// Every FindAll; those that sort pass "ASC" and their index column.
TEST_F(ShipDataTest, OnlyTheDefinitionsAndLocalBreadthsAreReadInOrder) {
  // A null order stands for a read without sorting; otherwise it is the column the read must sort
  // by.
  const struct {
    const char* table;
    ResultMsg (*findAll)();
    const char* order;
  } cases[] = {
      {"T_BasicData_1", &firstOnly<BasicDataDAO>, nullptr},
      {"T_ClassAndNotation_1", &firstOnly<ClassAndNotationDAO>, nullptr},
      {"T_ConstructInfo_1", &firstOnly<ConstructInfoDAO>, nullptr},
      {"T_EnginesInfo_1", &firstOnly<EnginesInfoDAO>, nullptr},
      {"T_TonnageInfo_1", &firstOnly<TonnageInfoDAO>, nullptr},
      {"T_ManagementInfo_1", &firstOnly<ManagementInfoDAO>, nullptr},
      {"T_OperInfo_1", &firstOnly<OperInfoDAO>, nullptr},
      {"T_FPSOBasicData_61", &firstOnly<FPSOBasicDataDAO>, nullptr},
      {"T_HighStrSteelScale_1", &firstOnly<HighStrSteelScaleDAO>, nullptr},
      {"T_FrameTable_4", &firstOnly<FrameTableDAO>, nullptr},
      {"T_Framedefine_1", &listAll<FramedefineDAO>, nullptr},
      {"T_FrameInfo_1", &listAll<FrameInfoDAO>, nullptr},
      {"T_WebFrameTable_33", &listAll<WebFrameTableDAO>, nullptr},
      {"T_BhdFrDefTable_1", &listAll<BhdFrDefTableDAO>, "CIndex_55"},
      {"T_BCBHFrDefTable_33", &listAll<BCBHFrDefTableDAO>, "CIndex_55"},
      {"T_BHDAddFrDefTable_1", &listAll<BHDAddFrDefTableDAO>, nullptr},
      {"T_BLocalTable_4", &listAll<BLocalTableDAO>, "CIndex_55"},
      {"T_BottomHorizon_51", &listAll<BottomHorizonDAO>, nullptr},
      {"T_WaterBulkhead_1", &firstOnly<WaterBulkheadDAO>, nullptr},
      {"T_BulkHeadAreaTable_30", &listAll<BulkHeadAreaTableDAO>, nullptr},
      {"T_HullGirderLoad_1", &firstOnly<HullGirderLoadDAO>, nullptr},
      {"T_HullGirderLoadListTable_2", &listAll<HullGirderLoadListTableDAO>, nullptr},
      {"T_BendTorsion_49", &listAll<BendTorsionDAO>, nullptr},
      {"T_DraughtTableList_61", &listAll<DraughtTableListDAO>, nullptr},
      {"T_DraughtCheckInfo_61", &firstOnly<DraughtCheckInfoDAO>, nullptr},
  };
  PlatformCalls calls;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table);
    EXPECT_EQ(c.findAll().code, 0);
    const std::vector<PlatformCall> reads = calls.readsOf(c.table);
    // The tables are empty here, yet each FindAll must still make exactly one read, and without
    // conditions.
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(conditionsText(reads[0].conditions), "");
    EXPECT_EQ(reads[0].ordered, c.order != nullptr);
    // The order's details are looked at only for the three tables that sort.
    if (c.order) {
      EXPECT_EQ(reads[0].order.direction, "ASC");
      EXPECT_EQ(reads[0].order.column, c.order);
    }
  }
}

// The indexes FindAll gives, in its order, behind a record the list held.
template <class Record>
std::vector<int> indexesInOrder() {
  Record held;
  // A value that no saved record has, so the first place in the result shows whether the held
  // record stayed in front.
  held.index = -99;
  std::list<Record*> records{&held};
  EXPECT_EQ(Record::FindAll(records).code, 0);
  std::vector<int> indexes;
  for (Record* record : records) {
    indexes.push_back(record->index);
    // held is on the stack; the other records came from FindAll and belong to the caller.
    if (record != &held) delete record;
  }
  return indexes;
}

// Saves in the order given, all within one commit. The indexes are passed unsorted, so reading
// rows back in the order they were inserted would fail the test.
template <class Record>
void saveWithIndexes(std::initializer_list<int> indexes) {
  for (int index : indexes) {
    Record record;
    record.index = index;
    record.name = "at " + std::to_string(index);
    ASSERT_EQ(record.save(1).code, 0);
  }
  ASSERT_EQ(MarvaneNew::updateCommit().code, 0);
}

TEST_F(ShipDataTest, DefinitionsAndLocalBreadthsComeByAscendingIndex) {
  saveWithIndexes<BhdFrDefTableDAO>({3, 1, 2});
  saveWithIndexes<BCBHFrDefTableDAO>({3, 1, 2});
  // The -4 is saved last and must come first, ahead of 2, 5 and 9, so negative indexes are sorted
  // as well.
  saveWithIndexes<BLocalTableDAO>({5, 2, 9, -4});
  EXPECT_EQ(indexesInOrder<BhdFrDefTableDAO>(), (std::vector<int>{-99, 1, 2, 3}));
  EXPECT_EQ(indexesInOrder<BCBHFrDefTableDAO>(), (std::vector<int>{-99, 1, 2, 3}));
  EXPECT_EQ(indexesInOrder<BLocalTableDAO>(), (std::vector<int>{-99, -4, 2, 5, 9}));
}

// ---- Hull-girder loads by type -------------------------------------------

const FinderCase kLoadByType{"by type", "HullGirderLoadListTableDAO", "CType_15", 0,
                             &findBehindHeld<HullGirderLoadListTableDAO, &HullGirderLoadListTableDAO::FindByType>};

TEST_F(ShipDataTest, HullGirderLoadsAreFoundByTypeWhateverTheirScenario) {
  PlatformCalls calls;
  // Covers the rows found; the recorded read afterwards shows that the type, 7 in its first
  // search, is the only condition, so nothing else narrows the result.
  expectFindsExactlyItsRows(kLoadByType);
  const std::vector<PlatformCall> reads = calls.readsOf("T_HullGirderLoadListTable_2");
  ASSERT_FALSE(reads.empty());
  EXPECT_EQ(conditionsText(reads[0].conditions), "[CType_15|  =  |7|]");
  EXPECT_FALSE(reads[0].ordered);

  HullGirderLoadListTableDAO load;
  // Both values have a fraction and an exact binary form, so rounding to a whole number would show
  // and the plain comparisons below are exact.
  load.frameNo = 12.5;
  load.offset = -0.75;
  ASSERT_EQ(load.save(0).code, 0);
  // Looked up in the committed file first, then through FindByID, so a fault in writing can be
  // told from one in reading.
  EXPECT_EQ(CommittedFile(workPath_).value("T_HullGirderLoadListTable_2", "CFrameNo_2", load.id), "12.5");
  HullGirderLoadListTableDAO* readBack = nullptr;
  ASSERT_EQ(HullGirderLoadListTableDAO::FindByID(load.id, readBack).code, 0);
  ASSERT_NE(readBack, nullptr);
  EXPECT_EQ(readBack->frameNo, 12.5);
  EXPECT_EQ(readBack->offset, -0.75);
  // FindByID hands the record over to the caller.
  delete readBack;
}

// ---- Names -------------------------------------------------------------------

class ShipDataNameTest : public ShipDataTest, public ::testing::WithParamInterface<NameCase> {};

// Each case gives the class, a position and a column. Tables without a name column carry position
// 0, while BhdFrDefTableDAO for instance expects its name at position 27 in CName_1.
TEST_P(ShipDataNameTest, TheNameIsStoredWhereTheTableHasANameColumnOnly) {
  expectNameAtItsPosition(GetParam(), workPath_);
}

// The last argument names each test after its class instead of a number. Such names must be unique
// and made of letters, digits and underscores, so a class can be listed only once.
INSTANTIATE_TEST_SUITE_P(
    ShipData, ShipDataNameTest,
    ::testing::Values(NameCase{"BasicDataDAO", 0, ""}, NameCase{"ClassAndNotationDAO", 0, ""},
                      NameCase{"ConstructInfoDAO", 0, ""}, NameCase{"EnginesInfoDAO", 0, ""},
                      NameCase{"TonnageInfoDAO", 0, ""}, NameCase{"ManagementInfoDAO", 0, ""},
                      NameCase{"OperInfoDAO", 0, ""}, NameCase{"FPSOBasicDataDAO", 0, ""},
                      NameCase{"HighStrSteelScaleDAO", 0, ""}, NameCase{"FrameTableDAO", 0, ""},
                      NameCase{"FramedefineDAO", 0, ""}, NameCase{"FrameInfoDAO", 0, ""},
                      NameCase{"WebFrameTableDAO", 0, ""}, NameCase{"BhdFrDefTableDAO", 27, "CName_1"},
                      NameCase{"BCBHFrDefTableDAO", 18, "CName_33"}, NameCase{"BHDAddFrDefTableDAO", 1, "CName_1"},
                      NameCase{"BLocalTableDAO", 7, "CName_30"}, NameCase{"BottomHorizonDAO", 0, ""},
                      NameCase{"WaterBulkheadDAO", 0, ""}, NameCase{"BulkHeadAreaTableDAO", 5, "CName_30"},
                      NameCase{"HullGirderLoadDAO", 0, ""}, NameCase{"HullGirderLoadListTableDAO", 0, ""},
                      NameCase{"BendTorsionDAO", 0, ""}, NameCase{"DraughtTableListDAO", 0, ""},
                      NameCase{"DraughtCheckInfoDAO", 0, ""}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.className); });

}  // namespace
}  // namespace MarvaneSpace
