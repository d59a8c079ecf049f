// The geometry rows of a section (points, curves, polygons, boundaries) and
// its segments: each finder lists exactly its rows, in the order of its
// column list, and hands storage that list as written.

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "MVNService/StringHelper.h"
#include "PlatformCalls.h"
#include "TableCases.h"
#include "TestWorld.h"
#include "section2d/D2_CurveDataDAO.h"
#include "section2d/D2_PointDataDAO.h"
#include "section2d/D2_PolygonBoundaryDAO.h"
#include "section2d/D2_PolygonDataDAO.h"
#include "section2d/D2_SegmentDataDAO.h"

namespace MarvaneSpace {
namespace {

// What a finder appended behind a record the caller's list held, in order.
struct Listed {
  // What the finder returned, kept beside the rows so that a test can check both.
  ResultMsg result;
  bool heldStaysFirst = false;
  // Ids in list order; a null pointer in the list is noted as 0.
  std::vector<int> ids;
};

// Runs a finder on a list that already holds one record and reports what came after it. The held
// record is a local object, so it is taken off the list before the loop that deletes the rest.
template <class Record, class Call>
Listed listedBehindHeld(Call call) {
  Record held;
  std::list<Record*> records{&held};
  Listed listed;
  listed.result = call(records);
  // Compared by address, and before pop_front() removes the element in question.
  listed.heldStaysFirst = records.front() == &held;
  records.pop_front();
  for (Record* record : records) {
    listed.ids.push_back(record ? record->id : 0);
    delete record;
  }
  return listed;
}

// The finder is a template argument, not a captured value, so every instance is a plain function
// taking an int. That lets finders of different record types share the one pointer type in
// ListingCase.
template <class Record, ResultMsg (*Find)(int, std::list<Record*>&)>
Listed listedBy(int key) {
  return listedBehindHeld<Record>([key](std::list<Record*>& records) { return Find(key, records); });
}

// Takes an int it ignores, only to have the same signature as listedBy().
template <class Record, ResultMsg (*Find)(std::list<Record*>&)>
Listed listedAll(int) {
  return listedBehindHeld<Record>([](std::list<Record*>& records) { return Find(records); });
}

// A finder of the geometry tables: the stored column of its key (null for
// FindAll), the stored columns it sorts by, first first, and the order text
// storage must receive, exactly as the finder's contract writes it (null:
// no order, the rows come in no set order).
struct ListingCase {
  const char* label;
  const char* className;
  const char* keyColumn;
  std::vector<const char*> sortColumns;
  const char* orderText;
  Listed (*list)(int key);
};
// Found by GoogleTest when it prints a parameter; without it a failing case would be shown as raw
// bytes.
void PrintTo(const ListingCase& c, std::ostream* out) { *out << c.label; }

using Point = D2_PointDataDAO;
using Curve = D2_CurveDataDAO;
using Polygon = D2_PolygonDataDAO;
using Boundary = D2_PolygonBoundaryDAO;
using Segment = D2_SegmentDataDAO;

// The sort columns and the order text are given separately because their spelling can differ:
// Curve_ByPanelAppID sorts by the stored column CIndex_14, while its order text says Cindex_14.
// The first must match a row's column name exactly to receive a value, the second is compared with
// the text storage was given.
const ListingCase kListings[] = {
    {"Point_All", "D2_PointDataDAO", nullptr, {"CSecctionID_14", "CParentGeomID_14", "Cindex_14"},
     "CSecctionID_14,CParentGeomID_14,Cindex_14", &listedAll<Point, &Point::FindAll>},
    {"Point_ByGeomID", "D2_PointDataDAO", "CGeomID_14", {},
     nullptr, &listedBy<Point, &Point::FindByGeomID>},
    {"Point_ByParentGeomID", "D2_PointDataDAO", "CParentGeomID_14", {"Cindex_14"},
     "Cindex_14", &listedBy<Point, &Point::FindByParentGeomID>},
    {"Point_BySecctionID", "D2_PointDataDAO", "CSecctionID_14", {"CParentGeomID_14", "Cindex_14"},
     "CParentGeomID_14,Cindex_14", &listedBy<Point, &Point::FindBySecctionID>},
    {"Curve_All", "D2_CurveDataDAO", nullptr, {"CSecctionID_14", "CParentGeomID_14", "CIndex_14"},
     "CSecctionID_14,CParentGeomID_14,CIndex_14", &listedAll<Curve, &Curve::FindAll>},
    {"Curve_ByGeomID", "D2_CurveDataDAO", "CGeomID_14", {},
     nullptr, &listedBy<Curve, &Curve::FindByGeomID>},
    {"Curve_ByPanelAppID", "D2_CurveDataDAO", "CPanelAppID_14", {"CSecctionID_14", "CParentGeomID_14", "CIndex_14"},
     "CSecctionID_14,CParentGeomID_14,Cindex_14", &listedBy<Curve, &Curve::FindByPanelAppID>},
    {"Curve_ByParentGeomID", "D2_CurveDataDAO", "CParentGeomID_14", {"CIndex_14"},
     "Cindex_14", &listedBy<Curve, &Curve::FindByParentGeomID>},
    {"Curve_BySecctionID", "D2_CurveDataDAO", "CSecctionID_14", {"CParentGeomID_14", "CIndex_14"},
     "CParentGeomID_14,Cindex_14", &listedBy<Curve, &Curve::FindBySecctionID>},
    {"Polygon_All", "D2_PolygonDataDAO", nullptr, {"CSecctionID_14", "CParentGeomID_14", "CIndex_14"},
     "CSecctionID_14,CParentGeomID_14,CIndex_14", &listedAll<Polygon, &Polygon::FindAll>},
    {"Polygon_ByGeomID", "D2_PolygonDataDAO", "CGeomID_14", {},
     nullptr, &listedBy<Polygon, &Polygon::FindByGeomID>},
    {"Polygon_ByPanelAppID", "D2_PolygonDataDAO", "CPanelAppID_14", {"CSecctionID_14", "CParentGeomID_14", "CIndex_14"},
     "CSecctionID_14,CParentGeomID_14,CIndex_14", &listedBy<Polygon, &Polygon::FindByPanelAppID>},
    {"Polygon_ByParentGeomID", "D2_PolygonDataDAO", "CParentGeomID_14", {"CIndex_14"},
     "Cindex_14", &listedBy<Polygon, &Polygon::FindByParentGeomID>},
    {"Polygon_BySecctionID", "D2_PolygonDataDAO", "CSecctionID_14", {"CParentGeomID_14", "CIndex_14"},
     "CParentGeomID_14,CIndex_14", &listedBy<Polygon, &Polygon::FindBySecctionID>},
    {"Boundary_All", "D2_PolygonBoundaryDAO", nullptr, {"CSecctionID_14", "CParentGeomID_14", "CType_14", "CIndex_14"},
     "CSecctionID_14,CParentGeomID_14,CType_14,CIndex_14", &listedAll<Boundary, &Boundary::FindAll>},
    {"Boundary_ByGeomID", "D2_PolygonBoundaryDAO", "CGeomID_14", {},
     nullptr, &listedBy<Boundary, &Boundary::FindByGeomID>},
    {"Boundary_ByParentGeomID", "D2_PolygonBoundaryDAO", "CParentGeomID_14", {"CType_14", "CIndex_14"},
     "CType_14,Cindex_14", &listedBy<Boundary, &Boundary::FindByParentGeomID>},
    {"Boundary_BySecctionID", "D2_PolygonBoundaryDAO", "CSecctionID_14", {"CParentGeomID_14", "CType_14", "CIndex_14"},
     "CParentGeomID_14,CType_14,CIndex_14", &listedBy<Boundary, &Boundary::FindBySecctionID>},
    {"Segment_All", "D2_SegmentDataDAO", nullptr, {"CSectionID_25", "CParentID_25", "CIndex_25"},
     "CSectionID_25,CParentID_25,CIndex_25", &listedAll<Segment, &Segment::FindAll>},
    {"Segment_ByParentID", "D2_SegmentDataDAO", "CParentID_25", {"CIndex_25"},
     "CIndex_25", &listedBy<Segment, &Segment::FindByParentID>},
    {"Segment_BySectionID", "D2_SegmentDataDAO", "CSectionID_25", {"CParentID_25", "CIndex_25"},
     "CParentID_25,CIndex_25", &listedBy<Segment, &Segment::FindBySectionID>},
    {"Segment_BySrcID", "D2_SegmentDataDAO", "CSrcID_25", {"CSectionID_25", "CParentID_25", "CIndex_25"},
     "CSectionID_25,CParentID_25,CIndex_25", &listedBy<Segment, &Segment::FindBySrcID>},
};

// The rows every case stores, in this order: the key first, then the values
// of the sort columns. Rows 0 and 3, and 8 and 11, agree everywhere; rows 2,
// 5, 8 and 11 agree in every sort column; 10 sorts after 2, which text would not.
constexpr int kRowCount = 12;
// Five numbers per row: the key, then room for up to four sort columns. A case with fewer sort
// columns uses only the leading ones. For Point_ByParentGeomID and key 1, only the second number
// counts, so the rows come out as 6, 1, 4, 7, 8, 9, 11, 0, 3.
const int kRows[kRowCount][5] = {
    {1, 2, 5, 1, 0},  {1, 1, 9, 0, 3},  {2, 1, 5, 2, 1}, {1, 2, 5, 1, 0}, {1, 1, 5, 10, 2},  {-1, 1, 5, 2, 1},
    {1, -1, 5, 0, 0}, {1, 1, 6, -3, 1}, {1, 1, 5, 2, 1}, {1, 1, 5, 2, 0}, {2, 10, -1, 1, 1}, {1, 1, 5, 2, 1},
};

class GeometryListingTest : public TestWorld, public ::testing::WithParamInterface<ListingCase> {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    openNewWorkFile();
  }
};

// Stores the same twelve rows for each finder, works out the expected ids in memory, and compares
// them with what the finder lists. Afterwards it checks the reads that reached storage: their
// number, order text and conditions.
TEST_P(GeometryListingTest, ListsExactlyItsRowsInTheOrderOfItsColumnList) {
  const ListingCase& c = GetParam();
  for (const auto& values : kRows) {
    // The callback writes only the key column and the sort columns of this case; it leaves other
    // columns as it received them.
    std::unique_ptr<DAO> record = recordFromRow(c.className, [&](ITableData& row) {
      for (int i = 0; i < row.colCount; ++i) {
        const std::string& column = row.colName[i];
        if (c.keyColumn && column == c.keyColumn) row.colValue[i] = std::to_string(values[0]);
        for (std::size_t s = 0; s < c.sortColumns.size(); ++s) {
          // Offset by one because values[0] is the key.
          if (column == c.sortColumns[s]) row.colValue[i] = std::to_string(values[s + 1]);
        }
      }
    });
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->save(1).code, 0);
  }
  // The rows were saved with flag 1, which leaves them pending, so this one commit writes all
  // twelve and its message carries their ids.
  const ResultMsg committed = MarvaneNew::updateCommit();
  ASSERT_EQ(committed.code, 0);
  const std::vector<int> ids = DAO::returnMsgToVId(committed.message);
  // Must hold before expectedFor() indexes ids by row number.
  ASSERT_EQ(ids.size(), static_cast<std::size_t>(kRowCount));

  // Row r of kRows has the id ids[r]; ties keep the saved order.
  const auto expectedFor = [&](int key) {
    std::vector<int> rows;
    for (int r = 0; r < kRowCount; ++r) {
      // Without a key column every row is expected, whatever key is passed.
      if (!c.keyColumn || kRows[r][0] == key) rows.push_back(r);
    }
    // Has to be a stable sort: rows 8 and 11 tie in every sort column and must stay in that order.
    // With no sort columns the comparison is always false and the rows keep their saved order.
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
      for (std::size_t s = 1; s <= c.sortColumns.size(); ++s) {
        if (kRows[a][s] != kRows[b][s]) return kRows[a][s] < kRows[b][s];
      }
      return false;
    });
    std::vector<int> expected;
    for (int r : rows) expected.push_back(ids[static_cast<std::size_t>(r)]);
    return expected;
  };

  // Key -1 matches row 5 alone, and 99 matches no row, so an empty list with code 0 is expected
  // there. FindAll runs once, with a 0 that it ignores.
  const std::vector<int> keys = c.keyColumn ? std::vector<int>{1, 2, -1, 99} : std::vector<int>{0};
  // Created after the saves and before the first find, as the check below expects exactly one read
  // per key.
  PlatformCalls calls;
  for (int key : keys) {
    SCOPED_TRACE(key);
    Listed listed = c.list(key);
    EXPECT_EQ(listed.result.code, 0) << listed.result.message;
    EXPECT_TRUE(listed.heldStaysFirst);
    std::vector<int> expected = expectedFor(key);
    // With no order requested, rows may arrive in any sequence, so both sides are sorted by id and
    // only the set of rows is compared.
    if (!c.orderText) {
      std::sort(listed.ids.begin(), listed.ids.end());
      std::sort(expected.begin(), expected.end());
    }
    EXPECT_EQ(listed.ids, expected);
  }

  const std::vector<PlatformCall> reads = calls.readsOf(innerNameOf(c.className));
  // One read per key, in the order of the calls, is what allows reads[i] to be matched with
  // keys[i] below.
  ASSERT_EQ(reads.size(), keys.size());
  for (std::size_t i = 0; i < reads.size(); ++i) {
    EXPECT_EQ(reads[i].ordered, c.orderText != nullptr);
    if (c.orderText) {
      EXPECT_EQ(reads[i].order.direction, "ASC");
      EXPECT_EQ(reads[i].order.column, c.orderText);
    }
    // For Point_ByGeomID and key 1 the expected text is "[CGeomID_14|  =  |1|]", spaces included;
    // FindAll must send no condition at all.
    EXPECT_EQ(conditionsText(reads[i].conditions),
              c.keyColumn ? "[" + std::string(c.keyColumn) + "|  =  |" + std::to_string(keys[i]) + "|]" : "");
  }
}

// The label becomes the last part of the test name, so it must be unique in kListings and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Section2d, GeometryListingTest, ::testing::ValuesIn(kListings),
                         [](const ::testing::TestParamInfo<ListingCase>& info) { return info.param.label; });

}  // namespace
}  // namespace MarvaneSpace
