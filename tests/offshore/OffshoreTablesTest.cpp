// The floating-production-unit tables: their finders by section over the two
// spellings of the section column, the section a new PSM member belongs to,
// where each table keeps its name, and the text columns that hold numbers as
// text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableCases.h"
#include "TestWorld.h"
#include "offshore/Fpso_Dynamic_LoadDAO.h"
#include "offshore/Fpso_Dynamic_Load_CaseDAO.h"
#include "offshore/Fpso_Fatigue_LoadDAO.h"
#include "offshore/Fpso_Fatigue_Load_MswDAO.h"
#include "offshore/Fpso_Impact_LoadDAO.h"
#include "offshore/Fpso_Psm_ImpactDAO.h"
#include "offshore/Fpso_Psm_SlammingDAO.h"
#include "offshore/Fpso_Psm_Yield_PlateDAO.h"
#include "offshore/Fpso_Psm_Yield_StiffnerDAO.h"
#include "offshore/Fpso_Slamming_LoadDAO.h"

namespace MarvaneSpace {
namespace {

// Runs tables of cases against the offshore records: finders by section, the position of the name,
// and text columns holding numbers. Each table of cases has its own parameterized fixture, because
// a fixture carries one parameter type, and they all derive from this one to share the work file
// set-up. The test bodies mostly pass the case to a shared check; only the test of newly
// constructed PSM members spells out its steps, and it reuses the finder cases.
class OffshoreTablesTest : public WorkFileWorld {};

// Turns a class's FindBySectionID into a plain function pointer by making it a template argument.
// Finders of unrelated record types thereby fit in the one array below and are called as
// find(sectionID).
template <class Record>
constexpr auto bySection = &findBehindHeld<Record, &Record::FindBySectionID>;

// The load tables spell the column "CSectionID_61", the PSM tables
// "CsectionID_64", where a new record holds section 1.
const FinderCase kFinders[] = {
    {"Dynamic_Load", "Fpso_Dynamic_LoadDAO", "CSectionID_61", 0, bySection<Fpso_Dynamic_LoadDAO>},
    {"Dynamic_Load_Case", "Fpso_Dynamic_Load_CaseDAO", "CSectionID_61", 0, bySection<Fpso_Dynamic_Load_CaseDAO>},
    {"Fatigue_Load", "Fpso_Fatigue_LoadDAO", "CSectionID_61", 0, bySection<Fpso_Fatigue_LoadDAO>},
    {"Fatigue_Load_Msw", "Fpso_Fatigue_Load_MswDAO", "CSectionID_61", 0, bySection<Fpso_Fatigue_Load_MswDAO>},
    {"Impact_Load", "Fpso_Impact_LoadDAO", "CSectionID_61", 0, bySection<Fpso_Impact_LoadDAO>},
    {"Slamming_Load", "Fpso_Slamming_LoadDAO", "CSectionID_61", 0, bySection<Fpso_Slamming_LoadDAO>},
    {"Psm_Impact", "Fpso_Psm_ImpactDAO", "CsectionID_64", 1, bySection<Fpso_Psm_ImpactDAO>},
    {"Psm_Slamming", "Fpso_Psm_SlammingDAO", "CsectionID_64", 1, bySection<Fpso_Psm_SlammingDAO>},
    {"Psm_Yield_Plate", "Fpso_Psm_Yield_PlateDAO", "CsectionID_64", 1, bySection<Fpso_Psm_Yield_PlateDAO>},
    {"Psm_Yield_Stiffner", "Fpso_Psm_Yield_StiffnerDAO", "CsectionID_64", 1, bySection<Fpso_Psm_Yield_StiffnerDAO>},
};

class OffshoreFinderTest : public OffshoreTablesTest, public ::testing::WithParamInterface<FinderCase> {};

TEST_P(OffshoreFinderTest, FindsExactlyItsRows) { expectFindsExactlyItsRows(GetParam()); }

// The label becomes the end of the test name, as in
// Offshore/OffshoreFinderTest.FindsExactlyItsRows/Dynamic_Load. Labels must be unique and made of
// letters, digits and underscores, or GoogleTest rejects them.
INSTANTIATE_TEST_SUITE_P(Offshore, OffshoreFinderTest, ::testing::ValuesIn(kFinders),
                         [](const ::testing::TestParamInfo<FinderCase>& info) { return info.param.label; });

TEST_F(OffshoreTablesTest, PsmMemberSavedAsConstructedStoresSectionOneAndIsFoundByIt) {
  for (const FinderCase& c : kFinders) {
    // Selects the PSM tables by the exact spelling of their column, which leaves four of the ten
    // cases. The load tables start at section 0 and are skipped.
    if (std::string(c.keyColumn) != "CsectionID_64") continue;
    std::unique_ptr<DAO> member = recordOf(c.className);
    // Nothing is set before saving, so the values checked below are the ones the constructor gave.
    ASSERT_EQ(member->save(0).code, 0) << c.className;
    const std::string table = innerNameOf(c.className);
    std::string type;
    // The value is compared as text, so "1" alone would not tell a number from a string; the type
    // that storedValue fills in settles it.
    EXPECT_EQ(storedValue(workPath_, table, "CsectionID_64", member->id, type), "1") << c.className;
    EXPECT_EQ(type, "integer") << c.className;
    EXPECT_EQ(storedValue(workPath_, table, "Cname_64", member->id, type), "") << c.className;
    EXPECT_EQ(storedValue(workPath_, table, "Cruletype_64", member->id, type), "") << c.className;
    // One row was saved for this class, so section 1 must give exactly its id. Section 0 must give
    // none, which shows that the constructed 1 was really stored and not replaced by zero.
    const Found found = c.find(1);
    EXPECT_EQ(found.result.code, 0) << c.className;
    EXPECT_EQ(found.ids, std::vector<int>{member->id}) << c.className;
    EXPECT_TRUE(c.find(0).ids.empty()) << c.className;
  }
}

// A position of 0 goes with an empty column name, for tables that have no such column. The
// spelling follows the suffix: "CName_61" but "Cname_64". The fields differ from the NameCase in
// ModelTablesTest.cpp, which has the table's name second.
const NameCase kNames[] = {
    {"Fpso_Dynamic_LoadDAO", 0, ""},
    {"Fpso_Dynamic_Load_CaseDAO", 0, ""},
    {"Fpso_Fatigue_LoadDAO", 0, ""},
    {"Fpso_Fatigue_Load_MswDAO", 0, ""},
    {"Fpso_Impact_LoadDAO", 0, ""},
    {"Fpso_Slamming_LoadDAO", 0, ""},
    {"Fpso_Psm_ImpactDAO", 12, "Cname_64"},
    {"Fpso_Psm_SlammingDAO", 8, "Cname_64"},
    {"Fpso_Psm_Yield_PlateDAO", 17, "Cname_64"},
    {"Fpso_Psm_Yield_StiffnerDAO", 11, "Cname_64"},
    {"Fpso_Ruled_Export_BwlDAO", 0, ""},
    {"Fpso_Ruled_Export_LoadDAO", 5, "CName_61"},
    {"Fpso_Ruled_Export_SectionDAO", 0, ""},
    {"Fpso_Ruled_Export_TankDAO", 5, "CName_61"},
    {"Fpso_Tool_Deck_Longi_GirderDAO", 9, "Cname_64"},
    {"Fpso_Tool_Deck_PlateDAO", 6, "Cname_64"},
    {"Fpso_Tool_Deck_Stiffener_BeamDAO", 6, "Cname_64"},
    {"Fpso_Tool_Deck_Strong_BeamDAO", 9, "Cname_64"},
    {"Fpso_Tool_End_EnclosedDAO", 5, "Cname_64"},
    {"Fpso_Tool_End_Enclosed_StiffDAO", 8, "Cname_64"},
    {"Fpso_Tool_Engine_Casing_StiffenerDAO", 6, "Cname_64"},
    {"Fpso_Tool_Side_Frame_LongiDAO", 6, "Cname_64"},
    {"Fpso_Tool_Side_Frame_TransDAO", 5, "Cname_64"},
    {"Fpso_Tool_Side_WallDAO", 6, "Cname_64"},
};

// Separate from the finder fixture because its parameter is a NameCase.
class OffshoreNameTest : public OffshoreTablesTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(OffshoreNameTest, NameReadBackFromItsPosition) { expectNameAtItsPosition(GetParam(), workPath_); }

INSTANTIATE_TEST_SUITE_P(Offshore, OffshoreNameTest, ::testing::ValuesIn(kNames),
                         [](const ::testing::TestParamInfo<NameCase>& info) { return info.param.className; });

// SQLite converts text that looks like a number when the column has a numeric type, so "12.50"
// would become 12.5 and lose its form. These columns therefore have to be declared as text. A
// class with two such columns has one entry for each.
const TextColumnCase kTexts[] = {
    {"Fpso_Dynamic_LoadDAO", "CValue_61"},          {"Fpso_Fatigue_LoadDAO", "CValue_61"},
    {"Fpso_Fatigue_Load_MswDAO", "CMswCvn_61"},     {"Fpso_Fatigue_Load_MswDAO", "CMswCvp_61"},
    {"Fpso_Ruled_Export_BwlDAO", "CFrame_61"},      {"Fpso_Ruled_Export_LoadDAO", "CFrame_61"},
    {"Fpso_Ruled_Export_SectionDAO", "CFrame_61"},  {"Fpso_Ruled_Export_TankDAO", "CFrame_61"},
    {"Fpso_Psm_Yield_StiffnerDAO", "Cruletype_64"},
};

class OffshoreTextTest : public OffshoreTablesTest, public ::testing::WithParamInterface<TextColumnCase> {};

TEST_P(OffshoreTextTest, NumbersInTextStayText) { expectTextKeptAsText(GetParam(), workPath_); }

INSTANTIATE_TEST_SUITE_P(Offshore, OffshoreTextTest, ::testing::ValuesIn(kTexts),
                         [](const ::testing::TestParamInfo<TextColumnCase>& info) {
                           // The class name alone would not be unique: Fpso_Fatigue_Load_MswDAO
                           // appears twice, and GoogleTest does not accept duplicate names. With
                           // the column added, one of them ends in
                           // Fpso_Fatigue_Load_MswDAO_CMswCvn_61.
                           return std::string(info.param.className) + "_" + info.param.column;
                         });

}  // namespace
}  // namespace MarvaneSpace
