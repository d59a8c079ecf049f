// The tank and deck-load tables: their finders by tank, load, panel and
// section id, where each keeps its name, and the text columns that hold
// numbers as text.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TableCases.h"
#include "TestWorld.h"
#include "tank/Kwr_DeckLoad_Section_Distributed_LoadDAO.h"
#include "tank/Kwr_Tank_BcInfoDAO.h"
#include "tank/Kwr_Tank_ReftsecDAO.h"
#include "tank/Kwr_Tank_S20_FloorDAO.h"
#include "tank/Kwr_Tank_ShearCorrectDAO.h"
#include "tank/Kwr_Tank_SloshingDAO.h"
#include "tank/Kwr_Tank_TopRefPointDAO.h"

namespace MarvaneSpace {
namespace {

// The base of the suites below; every test, and so every case of a table, starts on a new work
// file with no rows from another case.
class TankTablesTest : public WorkFileWorld {};

using SectionLoad = Kwr_DeckLoad_Section_Distributed_LoadDAO;

// The three section-load cases share one table, which is where a finder could search the wrong
// column. For CLoad_ID_37, two rows hold 7 there and 8 in the other int columns, and a third holds
// 8 there and 7 in the others. Asked for 7, a finder that searched another of those columns would
// return the third row. The 0 is the key of a record saved as constructed; it must differ from 7
// and 8.
const FinderCase kFinders[] = {
    {"TopRefPoint_ByTankID", "Kwr_Tank_TopRefPointDAO", "CTankID_12", 0,
     &findBehindHeld<Kwr_Tank_TopRefPointDAO, &Kwr_Tank_TopRefPointDAO::FindByTankID>},
    {"BcInfo_ByTankID", "Kwr_Tank_BcInfoDAO", "CTankID_12", 0,
     &findBehindHeld<Kwr_Tank_BcInfoDAO, &Kwr_Tank_BcInfoDAO::FindByTankID>},
    {"Sloshing_ByTankID", "Kwr_Tank_SloshingDAO", "CTankID_12", 0,
     &findBehindHeld<Kwr_Tank_SloshingDAO, &Kwr_Tank_SloshingDAO::FindByTankID>},
    {"ShearCorrect_ByTankID", "Kwr_Tank_ShearCorrectDAO", "CTankID_12", 0,
     &findBehindHeld<Kwr_Tank_ShearCorrectDAO, &Kwr_Tank_ShearCorrectDAO::FindByTankID>},
    {"Reftsec_ByTankID", "Kwr_Tank_ReftsecDAO", "CTankID_12", 0,
     &findBehindHeld<Kwr_Tank_ReftsecDAO, &Kwr_Tank_ReftsecDAO::FindByTankID>},
    {"SectionLoad_ByLoad_ID", "Kwr_DeckLoad_Section_Distributed_LoadDAO", "CLoad_ID_37", 0,
     &findBehindHeld<SectionLoad, &SectionLoad::FindByLoad_ID>},
    {"SectionLoad_ByPanel_ID", "Kwr_DeckLoad_Section_Distributed_LoadDAO", "CPanel_ID_37", 0,
     &findBehindHeld<SectionLoad, &SectionLoad::FindByPanel_ID>},
    {"SectionLoad_BySecion_ID", "Kwr_DeckLoad_Section_Distributed_LoadDAO", "CSecion_ID_37", 0,
     &findBehindHeld<SectionLoad, &SectionLoad::FindBySecion_ID>},
};

class TankFinderTest : public TankTablesTest, public ::testing::WithParamInterface<FinderCase> {};

TEST_P(TankFinderTest, FindsExactlyItsRows) { expectFindsExactlyItsRows(GetParam()); }

// The label becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Tank, TankFinderTest, ::testing::ValuesIn(kFinders),
                         [](const ::testing::TestParamInfo<FinderCase>& info) { return info.param.label; });

// Both finders append to the same list, and the second does not look for a record of the same row
// already in it.
TEST_F(TankTablesTest, OneLoadFoundThroughTwoIdsStandsTwiceAsTwoRecords) {
  SectionLoad load;
  load._load_ID = 3;
  load._panel_ID = 4;
  ASSERT_EQ(load.save(0).code, 0);
  std::list<SectionLoad*> found;
  ASSERT_EQ(SectionLoad::FindByLoad_ID(3, found).code, 0);
  ASSERT_EQ(SectionLoad::FindByPanel_ID(4, found).code, 0);
  ASSERT_EQ(found.size(), 2u);
  // Were both entries one object, the loop below would delete it twice.
  EXPECT_NE(found.front(), found.back());
  for (SectionLoad* record : found) {
    EXPECT_EQ(record->id, load.id);
    delete record;
  }
}

// A plain TEST: the conversion is checked on records in memory, without a work file or facade.
TEST(S20FloorMap, KeysFollowTheColumnsAndTAndThStayApart) {
  Kwr_Tank_S20_FloorDAO floor;
  floor._t = 1.5;
  floor._th = 2.5;
  std::map<std::string, std::string> entries;
  ASSERT_EQ(floor.toMapData(entries).code, 0);
  std::vector<std::string> keys;
  for (const auto& entry : entries) keys.push_back(entry.first);
  // A std::map yields its keys in byte order, not column order, so "_ID" comes first, capitals
  // sorting before small letters. A new key must be entered here at its sorted place.
  EXPECT_EQ(keys, (std::vector<std::string>{"_ID", "_bdb", "_bdbh", "_eta2", "_floor_name", "_hdb", "_hh",
                                             "_is_near_tbhd", "_name", "_psm_s", "_reh", "_reh_h", "_s", "_sl",
                                             "_t", "_tc1", "_tc2", "_th"}));
  // These differ from the 1.5 and 2.5 set above, so a record filled from `floor` instead of the
  // map fails. Both are exact in binary, which lets the doubles be compared with EXPECT_EQ.
  entries["_t"] = "7.25";
  entries["_th"] = "-3.5";
  DAO* made = nullptr;
  ASSERT_EQ(floor.transfromMapData(entries, made).code, 0);
  // Takes ownership before the cast, so the record is deleted even when the ASSERT below ends the
  // test.
  std::unique_ptr<DAO> converted(made);
  auto* typed = dynamic_cast<Kwr_Tank_S20_FloorDAO*>(converted.get());
  ASSERT_NE(typed, nullptr);
  EXPECT_EQ(typed->_t, 7.25);
  EXPECT_EQ(typed->_th, -3.5);
}

// Position 7 means slot 6 of the mapper's row: that slot alone must be called CName_12 and hold
// the name. Position 0 gives slot -1, which matches no column, so the name must appear nowhere in
// the row and the record read back must have "new DAO" again.
const NameCase kNames[] = {
    {"Kwr_TankInfoDAO", 7, "CName_12"},
    {"Kwr_Tank_BaseInfoDAO", 0, ""},
    {"Kwr_Tank_RelationDAO", 0, ""},
    {"Kwr_Tank_TopRefPointDAO", 0, ""},
    {"Kwr_Tank_BcInfoDAO", 0, ""},
    {"Kwr_Tank_BcMidDAO", 0, ""},
    {"Kwr_Tank_BcVolumeDAO", 0, ""},
    {"Kwr_Tank_OtInfoDAO", 0, ""},
    {"Kwr_DeckLoad_General_Distributed_LoadDAO", 4, "CName_37"},
    {"Kwr_DeckLoad_Section_Distributed_LoadDAO", 3, "CName_64"},
    {"Kwr_Offset_DataDAO", 0, ""},
    {"Kwr_Data_UuidDAO", 0, ""},
    {"Kwr_Tank_S20_FloorDAO", 1, "CName_11"},
    {"Kwr_Tank_S20_GirderDAO", 0, ""},
    {"Kwr_Tank_S20_ParamDAO", 1, "CName_11"},
    {"Kwr_Tank_S20_VolumeDAO", 1, "CName_11"},
    {"Kwr_Tank_SloshingDAO", 0, ""},
    {"Kwr_Tank_Sloshing_DetailDAO", 0, ""},
    {"Kwr_Tank_ShearCorrectDAO", 0, ""},
    {"Kwr_Tank_ReftsecDAO", 0, ""},
    {"Kwr_Tank_Reftsec_DetailDAO", 0, ""},
};

class TankNameTest : public TankTablesTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(TankNameTest, NameReadBackFromItsPosition) { expectNameAtItsPosition(GetParam(), workPath_); }

// The class name alone names the test, so a class can stand in kNames only once.
INSTANTIATE_TEST_SUITE_P(Tank, TankNameTest, ::testing::ValuesIn(kNames),
                         [](const ::testing::TestParamInfo<NameCase>& info) { return info.param.className; });

// Each column is given values such as "007" and "1.50E+02". A column with numeric affinity would
// store 7 and 150, so both the value and its storage class are compared.
const TextColumnCase kTexts[] = {
    {"Kwr_Tank_SloshingDAO", "CTsecID_12"},
    {"Kwr_Tank_Sloshing_DetailDAO", "CHfill_18"},
    {"Kwr_Data_UuidDAO", "CUuid_69"},
    {"Kwr_Tank_S20_GirderDAO", "CTank_name_11"},
};

class TankTextTest : public TankTablesTest, public ::testing::WithParamInterface<TextColumnCase> {};

TEST_P(TankTextTest, NumbersInTextStayText) { expectTextKeptAsText(GetParam(), workPath_); }

INSTANTIATE_TEST_SUITE_P(Tank, TankTextTest, ::testing::ValuesIn(kTexts),
                         [](const ::testing::TestParamInfo<TextColumnCase>& info) {
                           // Class and column together, as in "Kwr_Data_UuidDAO_CUuid_69", so that
                           // a class may be listed with several columns.
                           return std::string(info.param.className) + "_" + info.param.column;
                         });

}  // namespace
}  // namespace MarvaneSpace
