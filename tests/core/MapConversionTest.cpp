// Map conversions on a table made for them: two columns of one base, a
// column whose base is "Id", a name column and a column without a "C".

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "TestWorld.h"
#include "core/DAOFinder.h"
#include "core/Mapper.h"
#include "core/TableDefinition.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// Checks how a record turns into a map of attribute names and texts and back, and how the finders
// resolve the same attribute names to columns of stored rows. The record type here has column
// names that collide on purpose, so the tests can tell which column a key reaches. toMapData fills
// a map, and transfromMapData makes a new record from one, which the caller has to delete. The
// finder tests first store rows with save(1) and updateCommit; the finders then append records to
// a list, and the test deletes them.
class MapProbeDAO : public TableRecord<MapProbeDAO, subDBDAO> {
 public:
  int SpaceNum = 0;
  double SpaceNumExact = 0.0;
  int Id = 0;
  std::string Label;
  int GeomID = 0;
};

// Column order matters here: CSpaceNum_33 and CSpaceNum_39 share the key "_spaceNum", and the one
// listed first gets it. The language requires this specialization to be declared before anything
// uses the spec, so it stands ahead of the instantiation below.
template <>
const TableSpec<MapProbeDAO> TableOf<MapProbeDAO>::spec{"MapProbeDAO",
                                                         "T_MapProbe_33",
                                                         {{"CSpaceNum_33", &MapProbeDAO::SpaceNum},
                                                          {"CSpaceNum_39", &MapProbeDAO::SpaceNumExact},
                                                          {"CId_33", &MapProbeDAO::Id},
                                                          {"CName_33", NameColumn{}},
                                                          {"CLabel_33", &MapProbeDAO::Label},
                                                          {"GeomID_43", &MapProbeDAO::GeomID}}};

template class TableRecord<MapProbeDAO, subDBDAO>;

namespace {

using Map = std::map<std::string, std::string>;

MapProbeDAO probe() {
  // Values that could be mixed up differ: 4 against 4.5 shows which of the two space number
  // columns was read, and 12 against 99 separates the inherited id from the column Id.
  MapProbeDAO record;
  record.id = 12;
  record.SpaceNum = 4;
  record.SpaceNumExact = 4.5;
  record.Id = 99;
  record.name = "frame";
  record.Label = "L";
  record.GeomID = 7;
  return record;
}

TEST(MapConversion, KeysAreAttributeNamesAndTheFirstColumnOfABaseWins) {
  MapProbeDAO record = probe();
  // The stale entry must be gone afterwards, since toMapData replaces the content of the map
  // instead of adding to it.
  Map values{{"stale", "1"}};
  EXPECT_EQ(record.toMapData(values).code, 0);
  EXPECT_EQ(values, (Map{{"_ID", "12"}, {"_spaceNum", "4"}, {"_id", "99"}, {"_name", "frame"},
                         {"_label", "L"}, {"_eomID", "7"}}));
  // With this type "CSpaceNum_33" gives "_cSpaceNum" and "GeomID_43" gives "_geomID". Without it
  // the first letter is dropped whatever it is, which is why the key above is "_eomID".
  record.daoType = 3;  // keeps the first letter of every base
  record.toMapData(values);
  EXPECT_EQ(values.count("_cSpaceNum"), 1u);
  EXPECT_EQ(values.count("_geomID"), 1u);
}

TEST(MapConversion, EntriesFillTheFirstMatchingColumnInAnyLetterCase) {
  MapProbeDAO record = probe();
  // There is no "_id" entry here, so the column Id can only be filled through "_ID". The "_none"
  // entry matches no column and is passed over without an error.
  Map values{{"_ID", "5"}, {"_SPACENUM", "8"}, {"_name", "n"}, {"_label", "x"}, {"_eomID", "3"}, {"_none", "?"}};
  DAO* made = nullptr;
  EXPECT_EQ(record.transfromMapData(values, made).code, 0);
  std::unique_ptr<MapProbeDAO> typed(dynamic_cast<MapProbeDAO*>(made));
  ASSERT_NE(typed, nullptr);
  EXPECT_EQ(typed->id, 5);
  EXPECT_EQ(typed->SpaceNum, 8);
  // The probe itself holds 4.5, so the zero also shows that the new record starts from defaults
  // and copies nothing from the record it was made through.
  EXPECT_EQ(typed->SpaceNumExact, 0.0);  // only the first column of the base
  EXPECT_EQ(typed->Id, 5);               // "_ID" names the base "Id" as well
  EXPECT_EQ(typed->name, "n");
  EXPECT_EQ(typed->Label, "x");
  EXPECT_EQ(typed->GeomID, 3);
}

// A record of `className` with the id 42 and a value of its own in every column.
std::unique_ptr<DAO> distinctRecord(const std::string& className) {
  // Each value carries its column index, for example 103 or 103.25 for column 3, so a value that
  // lands in the wrong column shows up. The fraction .25 is exact in binary, and the texts hold a
  // quote and non-ASCII characters.
  std::unique_ptr<DAO> record = recordFromRow(className, [](ITableData& row) {
    for (int i = 0; i < row.colCount; ++i) {
      switch (row.colType[i]) {
        case kColumnInteger: row.colValue[i] = std::to_string(100 + i); break;
        case kColumnDouble: row.colValue[i] = std::to_string(100 + i) + ".25"; break;
        default: row.colValue[i] = "焊缝 '" + std::to_string(i) + "'"; break;
      }
    }
  });
  record->id = 42;
  return record;
}

// The text each column of `record` holds, by column name.
Map columnsOf(DAO& record) {
  ITableData row;
  // The mapper returned by createMapper belongs to the caller; the temporary unique_ptr deletes it
  // once the row is filled.
  std::unique_ptr<Mapper>(record.createMapper())->toTableData(row, &record);
  Map columns;
  for (int i = 0; i < row.colCount; ++i) columns[row.colName[i]] = row.colValue[i];
  return columns;
}

struct RoundTrip {
  const char* className;
  std::size_t keys;    // "_ID" and one for each column whose key no earlier column has
  Map keyColumns;      // some keys, and the column whose value each holds
  Map afterwards;      // the columns that do not come back, and what they hold instead
};

// The record is turned into a map, then into a new record, and both are compared column by column
// as text. In the MapProbeDAO case "_ID" first writes 42 into Id as well, then "_id" puts the
// column's own value back; this works because 'I' sorts before 'i' in the map.
TEST(MapConversion, ARoundTripGivesAnEqualRecordWhereNoTwoColumnsShareAKey) {
  const RoundTrip kRoundTrips[] = {
      {"BlobTestDAO", 2, {{"_intData", "CIntData_114"}}, {}},
      {"Csr_Tools_CrossTieDAO",
       23,
       {{"_sectionID", "CSectionID_2"}, {"_cross_type", "CCross_type_5"}, {"_tankpos", "CTankpos_2"}},
       {}},
      {"Csr_Tools_WeldsizeDAO",
       25,
       {{"_reh", "CReh_9"}, {"_reh_weld", "CReh_weld_10"}, {"_sturture_type", "CSturture_type_9"}, {"_name", "CName_9"}},
       {}},
      // Two columns of one base; "_ID" names the base "Id" too, and sorts first.
      {"MapProbeDAO",
       6,
       {{"_spaceNum", "CSpaceNum_33"}, {"_id", "CId_33"}, {"_name", "CName_33"}, {"_eomID", "GeomID_43"}},
       {{"CSpaceNum_39", "0"}}},
  };
  for (const RoundTrip& trip : kRoundTrips) {
    SCOPED_TRACE(trip.className);
    const std::unique_ptr<DAO> record = distinctRecord(trip.className);
    const Map stored = columnsOf(*record);
    Map values{{"stale", "x"}};
    EXPECT_EQ(record->toMapData(values).code, 0);
    // The size has to be checked before the lookups with [] below, because these would insert an
    // empty entry for a key that is absent.
    EXPECT_EQ(values.size(), trip.keys);
    EXPECT_EQ(values.count("stale"), 0u);
    EXPECT_EQ(values["_ID"], "42");
    for (const auto& [key, column] : trip.keyColumns) EXPECT_EQ(values[key], stored.at(column)) << key;

    DAO* made = nullptr;
    EXPECT_EQ(record->transfromMapData(values, made).code, 0);
    std::unique_ptr<DAO> copy(made);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetDAOClassName(), trip.className);
    EXPECT_EQ(copy->id, 42);
    EXPECT_EQ(copy->name, record->name);
    // Starts from what the original held and overwrites just the columns listed as lost:
    // CSpaceNum_39 has no key of its own in the map, so it comes back as "0".
    Map expected = stored;
    for (const auto& [column, text] : trip.afterwards) expected[column] = text;
    EXPECT_EQ(columnsOf(*copy), expected);
  }
}

// transfromMapData changes the map it is given: a missing "_ID" is inserted with an empty text.
// The id then reads as 0, not as the 12 of the probe.
TEST(MapConversion, MissingIdEntryIsAddedAndReadsAsZero) {
  MapProbeDAO record = probe();
  Map values{{"_label", "only"}};
  DAO* made = nullptr;
  record.transfromMapData(values, made);
  std::unique_ptr<DAO> owned(made);
  EXPECT_EQ(values.at("_ID"), "");
  EXPECT_EQ(made->id, 0);
}

// Two stored probes: labels "L" and "other", both with space number 4.
class AttributeFinderTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    openNewWorkFile();
    MapProbeDAO first = probe(), second = probe();
    // probe() sets the id 12; with -1 both records are stored as new rows.
    first.id = second.id = -1;
    second.Label = "other";
    ASSERT_EQ(first.save(1).code, 0);
    ASSERT_EQ(second.save(1).code, 0);
    MarvaneNew::updateCommit();
  }
};

TEST_F(AttributeFinderTest, AttributesResolveToStoredColumnsWhateverTheirCase) {

  struct Case {
    const char* attribute;
    const char* operation;
    const char* value;
    std::size_t found;
  };
  // Values are passed as they stand in the condition, so texts bring their own single quotes and
  // numbers have none. An unknown attribute finds nothing.
  const Case cases[] = {{"_label", "  =  ", "'other'", 1}, {"_LABEL", " = ", "'L'", 1},
                        {"_spaceNum", "  =  ", "4", 2},   {"_label", "  like  ", "'%'", 2},
                        {"_nothing", "  =  ", "1", 0}};
  for (const Case& c : cases) {
    std::list<DAO*> found;
    DAOFinder().findByOneAttr("MapProbeDAO", c.attribute, c.operation, c.value, found, nullptr);
    EXPECT_EQ(found.size(), c.found) << c.attribute;
    for (DAO* record : found) delete record;
  }
  std::list<DAO*> both;
  DAOFinder().findByManyAndAttr("MapProbeDAO", {"_label", "_spaceNum"}, {" = ", " = "}, {"'L'", "4"}, both,
                                nullptr);
  EXPECT_EQ(both.size(), 1u);
  DAOFinder().findByManyOrAttr("MapProbeDAO", {"_label", "_label"}, {" = ", " = "}, {"'L'", "'other'"}, both,
                               nullptr);
  // One record from the "and" search plus two from the "or" search. The row labelled "L" is in the
  // list twice, as two objects that are each deleted.
  EXPECT_EQ(both.size(), 3u);  // appended after what the list held
  EXPECT_EQ(DAOFinder().findByManyAndAttr("MapProbeDAO", {"_label"}, {}, {}, both, nullptr).code, 1);
  std::list<DAO*> all;
  // Without attributes there is no condition, so both stored rows are found.
  DAOFinder().findByManyAndAttr("MapProbeDAO", {}, {}, {}, all, nullptr);
  EXPECT_EQ(all.size(), 2u);
  for (DAO* record : both) delete record;
  for (DAO* record : all) delete record;
}

// Operation and value lists at least as long as the attribute list are
// taken, their extra entries unused; shorter ones are refused.
TEST_F(AttributeFinderTest, ManyAttributeFindersTakeListsAtLeastAsLongAsTheAttributes) {
  using Texts = std::vector<std::string>;
  struct Case {
    const char* label;
    Texts attributes, operations, values;
    int code;
    std::size_t foundByAnd, foundByOr;
  };
  // In the first case no row has both labels, so "and" finds 0 and "or" finds 2. The entries
  // "drop" and "no value" lie beyond the single attribute and must not cause a refusal.
  const Case cases[] = {
      {"equal lengths", {"_label", "_label"}, {" = ", " = "}, {"'L'", "'other'"}, 0, 0, 2},
      {"one operation and value more", {"_label"}, {" = ", " = "}, {"'L'", "'other'"}, 0, 1, 1},
      {"extra entries that would be refused", {"_label"}, {" = ", "drop"}, {"'L'", "no value"}, 0, 1, 1},
      {"longer values only", {"_label"}, {" = "}, {"'L'", "'other'", "'x'"}, 0, 1, 1},
      {"no attributes", {}, {" = "}, {"'L'"}, 0, 2, 2},
      {"an operation short", {"_label", "_spaceNum"}, {" = "}, {"'L'", "4"}, 1, 0, 0},
      {"a value short", {"_label", "_spaceNum"}, {" = ", " = "}, {"'L'"}, 1, 0, 0},
  };
  for (const Case& c : cases) {
    for (const bool byOr : {false, true}) {
      SCOPED_TRACE(std::string(c.label) + (byOr ? ", or" : ", and"));
      std::list<DAO*> found;
      const ResultMsg result =
          byOr ? DAOFinder().findByManyOrAttr("MapProbeDAO", c.attributes, c.operations, c.values, found, nullptr)
               : DAOFinder().findByManyAndAttr("MapProbeDAO", c.attributes, c.operations, c.values, found, nullptr);
      EXPECT_EQ(result.code, c.code) << result.message;
      if (c.code != 0) EXPECT_EQ(result.message, "操作符或属性值的个数少于属性名的个数。");
      EXPECT_EQ(found.size(), byOr ? c.foundByOr : c.foundByAnd);
      for (DAO* record : found) delete record;
    }
  }
}

class OrderedFinderTest : public WorkFileWorld {};

TEST_F(OrderedFinderTest, FindersReturnRowsInTheOrderAsked) {
  const std::pair<int, const char*> kRows[] = {{2, "b"}, {1, "c"}, {2, "a"}, {1, "a"}};  // ids 1 to 4
  for (const auto& row : kRows) {
    MapProbeDAO record;
    record.SpaceNum = row.first;
    record.Label = row.second;
    ASSERT_EQ(record.save(1).code, 0);
  }
  // The message of the commit lists the new ids in the order of saving; the expected id lists
  // below rely on this numbering.
  ASSERT_EQ(MarvaneNew::updateCommit().message, "1;2;3;4");

  using Find = std::function<ResultMsg(IOrderClause*, std::list<DAO*>&)>;
  const Find all = [](IOrderClause* order, std::list<DAO*>& found) {
    return DAOFinder().findAll("MapProbeDAO", found, order);
  };
  const Find spaceTwo = [](IOrderClause* order, std::list<DAO*>& found) {
    return DAOFinder().findByOneAttr("MapProbeDAO", "_spaceNum", "  =  ", "2", found, order);
  };
  const Find oneAndA = [](IOrderClause* order, std::list<DAO*>& found) {
    return DAOFinder().findByManyAndAttr("MapProbeDAO", {"_spaceNum", "_label"}, {" = ", " = "}, {"1", "'a'"},
                                         found, order);
  };
  const Find aOrC = [](IOrderClause* order, std::list<DAO*>& found) {
    return DAOFinder().findByManyOrAttr("MapProbeDAO", {"_label", "_label"}, {" = ", " = "}, {"'a'", "'c'"}, found,
                                        order);
  };
  struct Case {
    const char* what;
    Find find;
    // Left empty, the finder gets a null pointer and the rows come in stored order.
    std::optional<IOrderClause> order;
    std::vector<int> ids;
  };
  // Order clauses name stored columns, not attribute keys, and blanks around them do no harm. The
  // direction holds for each column listed: in the last case DESC puts number 2 first (id 3), then
  // number 1 with label c before a (ids 2 and 4). Were it applied to the label alone, the result
  // would be 2, 4, 3.
  const Case cases[] = {
      {"all, stored order", all, std::nullopt, {1, 2, 3, 4}},
      {"all by number, then label", all, IOrderClause{"ASC", "CSpaceNum_33,CLabel_33"}, {4, 2, 3, 1}},
      {"all by label, descending; ties in stored order", all, IOrderClause{"DESC", "CLabel_33"}, {2, 1, 3, 4}},
      {"number 2 by label", spaceTwo, IOrderClause{"ASC", "CLabel_33"}, {3, 1}},
      {"number 2 by label, descending", spaceTwo, IOrderClause{" DESC ", " CLabel_33 "}, {1, 3}},
      {"number 1 and label a", oneAndA, IOrderClause{"DESC", "CLabel_33"}, {4}},
      {"label a or c by number, then label descending", aOrC, IOrderClause{"DESC", "CSpaceNum_33,CLabel_33"},
       {3, 2, 4}},
  };
  for (const Case& c : cases) {
    // The finder takes a non-const pointer while the case is const, so it gets a copy. The default
    // clause merely fills the variable when no order is asked.
    IOrderClause order = c.order.value_or(IOrderClause{});
    std::list<DAO*> found;
    EXPECT_EQ(c.find(c.order ? &order : nullptr, found).code, 0) << c.what;
    std::vector<int> ids;
    for (DAO* record : found) {
      ids.push_back(record->id);
      delete record;
    }
    EXPECT_EQ(ids, c.ids) << c.what;
  }
}

}  // namespace
}  // namespace MarvaneSpace
