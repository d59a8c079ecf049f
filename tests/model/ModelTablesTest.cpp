// The structural model tables: where the name column sits, the node's own
// "CId_103" text beside its row id, and the columns that keep one name under
// two types.

#include <gtest/gtest.h>

#include <list>
#include <map>
#include <memory>
#include <string>

#include "CommittedFile.h"
#include "MVNService/StringHelper.h"
#include "TestWorld.h"
#include "core/DAOFinder.h"
#include "core/Mapper.h"
#include "model/BarMTDAO.h"
#include "model/CrossSectionMTDAO.h"
#include "model/PlateOfLPanelMTDAO.h"
#include "model/PlateOfTPanelMTDAO.h"
#include "model/YZNodeMTDAO.h"

namespace MarvaneSpace {
namespace {

// Saves model records through the DAO layer and checks them in the table data of their mapper, in
// the rows of the work file and in the records found again. Records come from the factory by class
// name when one loop runs over many tables, and are declared by their own type when a test needs
// typed fields. The helpers below hand each record over in a unique_ptr that may be empty, so a
// test asserts on it before use. Rows are saved with save(0) because they are read from the file
// with no updateCommit in between.
class ModelTableTest : public WorkFileWorld {};

// Every model table, and where its "CName_103" column stands (0: it has none).
struct NameCase {
  const char* className;
  const char* table;
  // Counted from one: the bar table's 3 is slot 2 of its table data. No slot plus one equals 0, so
  // a table without the column expects no match.
  int namePosition;
};
const NameCase kNameCases[] = {
    {"ShipMTDAO", "T_ShipMT_103", 0},
    {"PrincipalParticularsMTDAO", "T_PrincipalParticularsMT_103", 0},
    {"CframeMTDAO", "T_CframeMT_103", 0},
    {"StillWaterBendingMomentMTDAO", "T_StillWaterBendingMomentMT_103", 0},
    {"StillWaterShearForceMTDAO", "T_StillWaterShearForceMT_103", 0},
    {"CompartmentMTDAO", "T_CompartmentMT_103", 2},
    {"CrossSectionMTDAO", "T_CrossSectionMT_103", 2},
    {"YZNodeMTDAO", "T_YZNodeMT_103", 0},
    {"MaterialLibraryMTDAO", "T_MaterialLibraryMT_103", 0},
    {"StructuralSteelMTDAO", "T_StructuralSteelMT_103", 0},
    {"SectionLibraryMTDAO", "T_SectionLibraryMT_103", 0},
    {"BarMTDAO", "T_BarMT_103", 3},
    {"LpanelMTDAO", "T_LpanelMT_103", 2},
    {"GeometryMTDAO", "T_GeometryMT_103", 0},
    {"SegmentMTDAO", "T_SegmentMT_103", 0},
    {"PlateOfLPanelMTDAO", "T_PlateOfLPanelMT_103", 0},
    {"LStiffenerOfLPanelMTDAO", "T_LStiffenerOfLPanelMT_103", 2},
    {"TStiffenerOfLPanelMTDAO", "T_TStiffenerOfLPanelMT_103", 2},
    {"LStiffenerRefMTDAO", "T_LStiffenerRefMT_103", 0},
    {"LPanelRefMTDAO", "T_LPanelRefMT_103", 0},
    {"TpanelMTDAO", "T_TpanelMT_103", 2},
    {"OuterContourMTDAO", "T_OuterContourMT_103", 0},
    {"SeamOfTPanelMTDAO", "T_SeamOfTPanelMT_103", 0},
    {"PlateOfTPanelMTDAO", "T_PlateOfTPanelMT_103", 0},
    {"StiffenerOfTPanelMTDAO", "T_StiffenerOfTPanelMT_103", 0},
};

// A failed call is recorded with EXPECT, since ASSERT returns without a value and cannot be used
// in a function that returns one. The pointer starts as null, so a factory that sets nothing
// yields an empty result, which the caller must check.
std::unique_ptr<DAO> made(const std::string& className) {
  DAO* record = nullptr;
  EXPECT_EQ(DAO::CreateInstancePtr(className, record).code, 0);
  return std::unique_ptr<DAO>(record);
}

// Uses the static finder of the record's own class, so the caller can read the typed fields. The
// caller owns the result.
template <class Record>
std::unique_ptr<Record> found(int id) {
  Record* record = nullptr;
  EXPECT_EQ(Record::FindByID(id, record).code, 0);
  return std::unique_ptr<Record>(record);
}

// Finds by class name, for loops that know the class only as text. The result is a plain DAO, so
// just the base members such as id and name are in reach.
std::unique_ptr<DAO> foundByID(const std::string& className, int id) {
  DAO* record = nullptr;
  EXPECT_EQ(DAOFinder().findByID(className, id, record).code, 0);
  return std::unique_ptr<DAO>(record);
}

TEST_F(ModelTableTest, TheNameColumnHoldsNameWhereverItStandsAndOtherTablesNeverStoreIt) {
  for (const NameCase& c : kNameCases) {
    SCOPED_TRACE(c.className);
    // Non-ASCII text, a comma, a quote and a semicolon: characters that would break an SQL
    // statement or a list if they were pasted in unescaped.
    const std::string named = "舱 3, 'A'; ok";
    std::unique_ptr<DAO> unnamed = made(c.className), record = made(c.className);
    ASSERT_NE(unnamed, nullptr);
    ASSERT_NE(record, nullptr);
    // A table with a name column starts with an empty name, the others with "new DAO". This must
    // be read before the name is set below.
    EXPECT_EQ(record->name, c.namePosition ? "" : "new DAO");
    record->name = named;
    std::unique_ptr<Mapper> mapper(record->createMapper());
    EXPECT_EQ(mapper->entityInnerName, c.table);
    ITableData row;
    mapper->toTableData(row, record.get());
    // Both checks run on every slot, so the name has to be under its column and nowhere else. For
    // a bar only slot 2 may match; for a ship, position 0, a single match in either check fails.
    for (int slot = 0; slot < row.colCount; ++slot) {
      const bool isName = slot + 1 == c.namePosition;
      EXPECT_EQ(row.colName[slot] == "CName_103", isName) << slot;
      EXPECT_EQ(row.colValue[slot] == named, isName) << slot;
    }

    // The untouched record is saved as well, to show what a default name becomes in the file.
    ASSERT_EQ(unnamed->save(0).code, 0);
    ASSERT_EQ(record->save(0).code, 0);
    CommittedFile file(workPath_);
    if (c.namePosition) {
      EXPECT_EQ(file.value(c.table, "CName_103", unnamed->id), "");
      EXPECT_EQ(file.value(c.table, "CName_103", record->id), named);
    }
    std::unique_ptr<DAO> readBack = foundByID(c.className, record->id);
    ASSERT_NE(readBack, nullptr);
    std::unique_ptr<DAO> unnamedBack = foundByID(c.className, unnamed->id);
    ASSERT_NE(unnamedBack, nullptr);
    // Without a name column the name set above is lost on saving: the record found again has the
    // "new DAO" it was constructed with. With one, the given name and the empty default both come
    // back unchanged.
    EXPECT_EQ(readBack->name, c.namePosition ? named : "new DAO");
    EXPECT_EQ(unnamedBack->name, c.namePosition ? "" : "new DAO");
  }
}

// The name stands third in the bar table and second in the cross section table. Each text set on a
// record differs from its others, so a value written or read one column off shows up as a wrong
// string.
TEST_F(ModelTableTest, ANameBetweenOtherColumnsLeavesTheirValuesInPlace) {
  BarMTDAO bar;
  bar._guid = "g";
  bar._standard = "GB";
  bar.name = "HP 200x10";
  bar._type = "HP";
  bar._para = "200,10";
  ASSERT_EQ(bar.save(0).code, 0);
  CrossSectionMTDAO section;
  section._guid = "s";
  section.name = "Fr. 120";
  section._frame = 120.0;
  ASSERT_EQ(section.save(0).code, 0);

  CommittedFile file(workPath_);
  EXPECT_EQ(file.value("T_BarMT_103", "CStandard_103", bar.id), "GB");
  EXPECT_EQ(file.value("T_BarMT_103", "CName_103", bar.id), "HP 200x10");
  EXPECT_EQ(file.value("T_BarMT_103", "CType_103", bar.id), "HP");
  // The file was checked first, so a mismatch from here on points to reading rather than writing.
  const std::unique_ptr<BarMTDAO> foundBar = found<BarMTDAO>(bar.id);
  ASSERT_NE(foundBar, nullptr);
  EXPECT_EQ(foundBar->_standard, "GB");
  EXPECT_EQ(foundBar->name, "HP 200x10");
  EXPECT_EQ(foundBar->_type, "HP");
  EXPECT_EQ(foundBar->_para, "200,10");
  const std::unique_ptr<CrossSectionMTDAO> foundSection = found<CrossSectionMTDAO>(section.id);
  ASSERT_NE(foundSection, nullptr);
  EXPECT_EQ(foundSection->_guid, "s");
  EXPECT_EQ(foundSection->name, "Fr. 120");
  EXPECT_EQ(foundSection->_frame, 120.0);
}

// Two nodes whose texts look like each other's row ids.
class NodeTest : public ModelTableTest {
 protected:
  // The order of the saves matters: the first row must get id 1 and the second id 2, so that each
  // text equals the other node's row id. A fatal failure here keeps the test body from running.
  void SetUp() override {
    ModelTableTest::SetUp();
    first_._id = "2";
    first_._y = 1.5;
    first_._z = -3.25;
    second_._id = "1";
    ASSERT_EQ(first_.save(0).code, 0);
    ASSERT_EQ(second_.save(0).code, 0);
    ASSERT_EQ(first_.id, 1);
    ASSERT_EQ(second_.id, 2);
  }
  YZNodeMTDAO first_, second_;
};

// A lookup that compared the text instead of the row id would return the wrong node: asking for 1
// would give the second one, whose text is "1".
TEST_F(NodeTest, TheNodeTextAndTheRowIdAreStoredAndFoundApart) {
  CommittedFile file(workPath_);
  EXPECT_EQ(file.value("T_YZNodeMT_103", "CId_103", 1), "2");
  EXPECT_EQ(file.value("T_YZNodeMT_103", "CId_103", 2), "1");
  for (const YZNodeMTDAO* saved : {&first_, &second_}) {
    const std::unique_ptr<YZNodeMTDAO> node = found<YZNodeMTDAO>(saved->id);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->id, saved->id);
    EXPECT_EQ(node->_id, saved->_id);
    EXPECT_EQ(node->_y, saved->_y);
    EXPECT_EQ(node->_z, saved->_z);
  }
}

TEST_F(NodeTest, AMapHoldsTheRowIdUnderIDAndTheNodeTextUnderId) {
  std::map<std::string, std::string> values;
  ASSERT_EQ(first_.toMapData(values).code, 0);
  // The two keys differ only in case and stay separate because std::map compares strings exactly.
  // Comparing the whole map also rules out further keys, such as one for the name.
  EXPECT_EQ(values, (std::map<std::string, std::string>{{"_ID", "1"},
                                                        {"_id", "2"},
                                                        {"_y", StringHelper::doubleTostring(1.5)},
                                                        {"_z", StringHelper::doubleTostring(-3.25)}}));
  // The call returns a new record through a base pointer; the cast gives access to the node's
  // fields, and the unique_ptr takes ownership.
  DAO* made = nullptr;
  ASSERT_EQ(first_.transfromMapData(values, made).code, 0);
  std::unique_ptr<YZNodeMTDAO> node(dynamic_cast<YZNodeMTDAO*>(made));
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->id, 1);
  EXPECT_EQ(node->_id, "2");
  EXPECT_EQ(node->_y, 1.5);
  EXPECT_EQ(node->_z, -3.25);
}

TEST_F(NodeTest, AnExactKeyWinsAndEveryOtherKeyMatchesInAnyCase) {
  struct Case {
    std::map<std::string, std::string> values;
    int id;
    const char* text;
    double y;
  };
  // In the second case the map's order is "_ID", "_iD", "_id". A search in any case would stop at
  // "_ID" and give the text "7", but the exact "_id" wins and gives "n7". That case has no key for
  // y and expects 0.0, not the 1.5 of first_, so values of the record the call is made on do not
  // carry over.
  const Case cases[] = {
      {{{"_ID", "7"}, {"_id", "n7"}, {"_Y", "4"}}, 7, "n7", 4.0},
      {{{"_iD", "x"}, {"_id", "n7"}, {"_ID", "7"}}, 7, "n7", 0.0},
      // No key of its own: "_ID" is the first that names the column in any case.
      {{{"_ID", "7"}, {"_Id", "x"}, {"_y", "2"}}, 7, "7", 2.0},
      {{{"_Id", "x"}}, 0, "x", 0.0},
  };
  for (const Case& c : cases) {
    std::map<std::string, std::string> values = c.values;
    DAO* made = nullptr;
    ASSERT_EQ(first_.transfromMapData(values, made).code, 0);
    std::unique_ptr<YZNodeMTDAO> node(dynamic_cast<YZNodeMTDAO*>(made));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->id, c.id) << c.text;
    EXPECT_EQ(node->_id, c.text);
    EXPECT_EQ(node->_y, c.y) << c.text;
  }
}

// "CType_103" is a number for a cross section and text for a bar, and "CThickness_103" differs
// likewise between the two plates. The "mm" and the decimal comma would be lost if the text went
// through a double.
TEST_F(ModelTableTest, OneColumnNameKeepsTheTypeOfItsOwnTable) {
  CrossSectionMTDAO section;
  section._type = 2.75;
  BarMTDAO bar;
  bar._type = "2.75 mm";
  PlateOfLPanelMTDAO longPlate;
  longPlate._thickness = 12.5;
  PlateOfTPanelMTDAO transPlate;
  transPlate._thickness = "12,5";
  ASSERT_EQ(section.save(0).code, 0);
  ASSERT_EQ(bar.save(0).code, 0);
  ASSERT_EQ(longPlate.save(0).code, 0);
  ASSERT_EQ(transPlate.save(0).code, 0);

  CommittedFile file(workPath_);
  EXPECT_EQ(file.typeOf("T_CrossSectionMT_103", "CType_103", section.id), "real");
  EXPECT_EQ(file.typeOf("T_BarMT_103", "CType_103", bar.id), "text");
  EXPECT_EQ(file.typeOf("T_PlateOfLPanelMT_103", "CThickness_103", longPlate.id), "real");
  EXPECT_EQ(file.typeOf("T_PlateOfTPanelMT_103", "CThickness_103", transPlate.id), "text");
  EXPECT_EQ(file.value("T_PlateOfTPanelMT_103", "CThickness_103", transPlate.id), "12,5");

  std::list<CrossSectionMTDAO*> sections;
  ASSERT_EQ(CrossSectionMTDAO::FindAll(sections).code, 0);
  // The size is asserted before front() is used, which is undefined on an empty list. The list
  // holds raw pointers, so the test deletes the record itself.
  ASSERT_EQ(sections.size(), 1u);
  EXPECT_EQ(sections.front()->_type, 2.75);
  delete sections.front();
  std::list<PlateOfLPanelMTDAO*> longPlates;
  ASSERT_EQ(PlateOfLPanelMTDAO::FindAll(longPlates).code, 0);
  ASSERT_EQ(longPlates.size(), 1u);
  EXPECT_EQ(longPlates.front()->_thickness, 12.5);
  delete longPlates.front();
  std::list<PlateOfTPanelMTDAO*> transPlates;
  ASSERT_EQ(PlateOfTPanelMTDAO::FindAll(transPlates).code, 0);
  ASSERT_EQ(transPlates.size(), 1u);
  EXPECT_EQ(transPlates.front()->_thickness, "12,5");
  delete transPlates.front();
}

}  // namespace
}  // namespace MarvaneSpace
