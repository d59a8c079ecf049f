// The member tables of the 2D section model: PSM/PMA member data, parametric
// members, side frames, hatch coamings and corrugations. Their finders by
// member, section or deck id, their id-list pairs, where they keep a name,
// and the text columns that hold ids or numbers as text.

#include <gtest/gtest.h>

#include <string>

#include "TableCases.h"
#include "TestWorld.h"
#include "section2d/D2_CorrugatedAreaInfoDAO.h"
#include "section2d/D2_CorrugatedSlotDAO.h"
#include "section2d/D2_CorrugatedTransverseDAO.h"
#include "section2d/D2_HatchCoamDAO.h"
#include "section2d/D2_HoriCorrugatedLongitudinalDAO.h"
#include "section2d/D2_PSMPMAPlateDAO.h"
#include "section2d/D2_PSMPMAPropertyDAO.h"
#include "section2d/D2_PSMPMAStiffeneDAO.h"
#include "section2d/D2_Para_BracketDAO.h"
#include "section2d/D2_Para_ContainerDAO.h"
#include "section2d/D2_Para_DataDAO.h"
#include "section2d/D2_Para_DiaphragmDAO.h"
#include "section2d/D2_Para_PlaneTransBulkheadDAO.h"
#include "section2d/D2_Para_WebFrameDAO.h"
#include "section2d/D2_SideFrameDAO.h"
#include "section2d/D2_VerticalCorrugatedLongitudinalDAO.h"

namespace MarvaneSpace {
namespace {

// Runs four kinds of check over sixteen member tables: finders, id lists, names and text columns.
// Each kind has an array of cases, a fixture that takes one case as its parameter, and a single
// test that passes the case to a shared helper. This base adds nothing to WorkFileWorld; it only
// gives the four fixtures a common parent. To cover another table or column, add a row to the
// matching array, as the test bodies name no table.
class MemberTablesTest : public WorkFileWorld {};

// Holds the address of a findBehindHeld instance, so the record type is settled at compile time
// while kFinders stores an ordinary function pointer. Naming a record that has no FindByParaID
// does not compile.
template <class Record>
constexpr auto byPara = &findBehindHeld<Record, &Record::FindByParaID>;
// Picks the finder only. The column it must search is spelled out in each case, because its ending
// changes from table to table: CSectionID_52 for the bracket, CSectionID_49 for the container.
template <class Record>
constexpr auto bySection = &findBehindHeld<Record, &Record::FindBySectionID>;
// Used by the three PSM/PMA tables. Finders by PSMPMAID, StiffnerID and DeckID have no such
// shorthand and are written in full in kFinders.
template <class Record>
constexpr auto byApp = &findBehindHeld<Record, &Record::FindByAppID>;

// Every finder and the column it must search; a record saved as
// constructed holds 0 there.
const FinderCase kFinders[] = {
    {"PSMPMAPlate_AppID", "D2_PSMPMAPlateDAO", "CAppID_62", 0, byApp<D2_PSMPMAPlateDAO>},
    {"PSMPMAPlate_PSMPMAID", "D2_PSMPMAPlateDAO", "CPSMPMAID_62", 0,
     findBehindHeld<D2_PSMPMAPlateDAO, &D2_PSMPMAPlateDAO::FindByPSMPMAID>},
    {"PSMPMAProperty_AppID", "D2_PSMPMAPropertyDAO", "CAppID_62", 0, byApp<D2_PSMPMAPropertyDAO>},
    {"PSMPMAProperty_StiffnerID", "D2_PSMPMAPropertyDAO", "CStiffnerID_62", 0,
     findBehindHeld<D2_PSMPMAPropertyDAO, &D2_PSMPMAPropertyDAO::FindByStiffnerID>},
    {"PSMPMAStiffene_AppID", "D2_PSMPMAStiffeneDAO", "CAppID_62", 0, byApp<D2_PSMPMAStiffeneDAO>},
    {"PSMPMAStiffene_PSMPMAID", "D2_PSMPMAStiffeneDAO", "CPSMPMAID_62", 0,
     findBehindHeld<D2_PSMPMAStiffeneDAO, &D2_PSMPMAStiffeneDAO::FindByPSMPMAID>},
    {"Para_Data_SectionID", "D2_Para_DataDAO", "CSectionID_52", 0, bySection<D2_Para_DataDAO>},
    {"Para_Diaphragm_ParaID", "D2_Para_DiaphragmDAO", "CParaID_56", 0, byPara<D2_Para_DiaphragmDAO>},
    {"Para_Bracket_ParaID", "D2_Para_BracketDAO", "CParaID_52", 0, byPara<D2_Para_BracketDAO>},
    {"Para_Bracket_SectionID", "D2_Para_BracketDAO", "CSectionID_52", 0, bySection<D2_Para_BracketDAO>},
    {"Para_Container_ParaID", "D2_Para_ContainerDAO", "CParaID_49", 0, byPara<D2_Para_ContainerDAO>},
    {"Para_Container_SectionID", "D2_Para_ContainerDAO", "CSectionID_49", 0, bySection<D2_Para_ContainerDAO>},
    {"Para_PlaneTransBulkhead_ParaID", "D2_Para_PlaneTransBulkheadDAO", "CParaID_65", 0,
     byPara<D2_Para_PlaneTransBulkheadDAO>},
    {"Para_PlaneTransBulkhead_SectionID", "D2_Para_PlaneTransBulkheadDAO", "CSectionID_65", 0,
     bySection<D2_Para_PlaneTransBulkheadDAO>},
    {"Para_WebFrame_ParaID", "D2_Para_WebFrameDAO", "CParaID_62", 0, byPara<D2_Para_WebFrameDAO>},
    {"Para_WebFrame_SectionID", "D2_Para_WebFrameDAO", "CSectionID_62", 0, bySection<D2_Para_WebFrameDAO>},
    {"SideFrame_ParaID", "D2_SideFrameDAO", "CParaID_21", 0, byPara<D2_SideFrameDAO>},
    {"SideFrame_SectionID", "D2_SideFrameDAO", "CSectionID_21", 0, bySection<D2_SideFrameDAO>},
    {"HatchCoam_DeckID", "D2_HatchCoamDAO", "CDeckID_42", 0,
     findBehindHeld<D2_HatchCoamDAO, &D2_HatchCoamDAO::FindByDeckID>},
    {"HatchCoam_ParaID", "D2_HatchCoamDAO", "CParaID_42", 0, byPara<D2_HatchCoamDAO>},
    {"HatchCoam_SectionID", "D2_HatchCoamDAO", "CSectionID_42", 0, bySection<D2_HatchCoamDAO>},
    {"CorrugatedAreaInfo_ParaID", "D2_CorrugatedAreaInfoDAO", "CParaID_18", 0, byPara<D2_CorrugatedAreaInfoDAO>},
    {"CorrugatedSlot_ParaID", "D2_CorrugatedSlotDAO", "CParaID_18", 0, byPara<D2_CorrugatedSlotDAO>},
    {"CorrugatedTransverse_ParaID", "D2_CorrugatedTransverseDAO", "CParaID_18", 0, byPara<D2_CorrugatedTransverseDAO>},
    {"CorrugatedTransverse_SectionID", "D2_CorrugatedTransverseDAO", "CSectionID_18", 0,
     bySection<D2_CorrugatedTransverseDAO>},
    {"HoriCorrugatedLongitudinal_ParaID", "D2_HoriCorrugatedLongitudinalDAO", "CParaID_18", 0,
     byPara<D2_HoriCorrugatedLongitudinalDAO>},
    {"HoriCorrugatedLongitudinal_SectionID", "D2_HoriCorrugatedLongitudinalDAO", "CSectionID_18", 0,
     bySection<D2_HoriCorrugatedLongitudinalDAO>},
    {"VerticalCorrugatedLongitudinal_ParaID", "D2_VerticalCorrugatedLongitudinalDAO", "CParaID_18", 0,
     byPara<D2_VerticalCorrugatedLongitudinalDAO>},
    {"VerticalCorrugatedLongitudinal_SectionID", "D2_VerticalCorrugatedLongitudinalDAO", "CSectionID_18", 0,
     bySection<D2_VerticalCorrugatedLongitudinalDAO>},
};

// Each kind of case needs a fixture of its own, since WithParamInterface fixes the parameter type
// that GetParam() returns.
class MemberFinderTest : public MemberTablesTest, public ::testing::WithParamInterface<FinderCase> {};

// GoogleTest builds a new fixture object for every case, so no case relies on members left over
// from another.
TEST_P(MemberFinderTest, FindsExactlyItsRows) { expectFindsExactlyItsRows(GetParam()); }

// The prefix Members can serve all four suites because the suite name follows it in the full test
// name, as in Members/MemberFinderTest.
INSTANTIATE_TEST_SUITE_P(Members, MemberFinderTest, ::testing::ValuesIn(kFinders), CaseName());

// Binds the savePanelIDs and getPanelIDs of one record type into a case. The label is separate
// from the class name because a class may appear several times: D2_Para_WebFrameDAO has three
// cases, and GoogleTest rejects two equal names in a suite. Leave otherList out for a case that
// names no second list column, as the side frame does.
template <class Record>
IdListCase panelList(const char* label, const char* className, const char* column, const char* otherList = nullptr) {
  return idListCase<Record, &Record::savePanelIDs, &Record::getPanelIDs>(label, className, column, otherList);
}
// The counterpart for saveGeoIDs and getGeoIDs. Here otherList has no default, so each geometry
// case has to name a second column.
template <class Record>
IdListCase geoList(const char* label, const char* className, const char* column, const char* otherList) {
  // The column is passed in because it can't be worked out from the method names: the same pair of
  // methods goes with CGeoIDs_65 in the plane transverse bulkhead and with CGeomIDs_62 in the web
  // frame.
  return idListCase<Record, &Record::saveGeoIDs, &Record::getGeoIDs>(label, className, column, otherList);
}

// Every id-list pair, its column and the table's other list. The web
// frame's geometry pair keeps "CGeomIDs_62", never "CSelectedGeomIDs_62".
const IdListCase kIdLists[] = {
    panelList<D2_Para_ContainerDAO>("Para_Container_PanelIDs", "D2_Para_ContainerDAO", "CPanelIDs_49"),
    geoList<D2_Para_PlaneTransBulkheadDAO>("Para_PlaneTransBulkhead_GeoIDs", "D2_Para_PlaneTransBulkheadDAO",
                                           "CGeoIDs_65", "CPanelIDs_65"),
    panelList<D2_Para_PlaneTransBulkheadDAO>("Para_PlaneTransBulkhead_PanelIDs", "D2_Para_PlaneTransBulkheadDAO",
                                             "CPanelIDs_65", "CGeoIDs_65"),
    geoList<D2_Para_WebFrameDAO>("Para_WebFrame_GeoIDs", "D2_Para_WebFrameDAO", "CGeomIDs_62", "CPanelIDs_62"),
    panelList<D2_Para_WebFrameDAO>("Para_WebFrame_PanelIDs", "D2_Para_WebFrameDAO", "CPanelIDs_62", "CGeomIDs_62"),
    geoList<D2_Para_WebFrameDAO>("Para_WebFrame_GeoIDs_NotSelected", "D2_Para_WebFrameDAO", "CGeomIDs_62",
                                 "CSelectedGeomIDs_62"),
    panelList<D2_SideFrameDAO>("SideFrame_PanelIDs", "D2_SideFrameDAO", "CPanelIDs_32"),
    panelList<D2_HatchCoamDAO>("HatchCoam_PanelIDs", "D2_HatchCoamDAO", "CPanelIDs_43", "CSelectedGeomIDs_56"),
    geoList<D2_CorrugatedAreaInfoDAO>("CorrugatedAreaInfo_GeoIDs", "D2_CorrugatedAreaInfoDAO", "CGeoIDs_52",
                                      "CPanelIDs_52"),
    panelList<D2_CorrugatedAreaInfoDAO>("CorrugatedAreaInfo_PanelIDs", "D2_CorrugatedAreaInfoDAO", "CPanelIDs_52",
                                        "CGeoIDs_52"),
    geoList<D2_CorrugatedTransverseDAO>("CorrugatedTransverse_GeoIDs", "D2_CorrugatedTransverseDAO", "CGeoIDs_45",
                                        "CPanelIDs_18"),
    panelList<D2_CorrugatedTransverseDAO>("CorrugatedTransverse_PanelIDs", "D2_CorrugatedTransverseDAO", "CPanelIDs_18",
                                          "CGeoIDs_45"),
    panelList<D2_HoriCorrugatedLongitudinalDAO>("HoriCorrugatedLongitudinal_PanelIDs",
                                                "D2_HoriCorrugatedLongitudinalDAO", "CPanelIDs_18"),
    panelList<D2_VerticalCorrugatedLongitudinalDAO>("VerticalCorrugatedLongitudinal_PanelIDs",
                                                    "D2_VerticalCorrugatedLongitudinalDAO", "CPanelIDs_18"),
};

class MemberIdListTest : public MemberTablesTest, public ::testing::WithParamInterface<IdListCase> {};

// One case names one other column, so checking a list against two columns takes two cases. The web
// frame's CGeomIDs_62 is paired with CPanelIDs_62 in one and with CSelectedGeomIDs_62 in the
// other.
TEST_P(MemberIdListTest, ListRoundTripsThroughASaveAndFindByID) { expectIdListRoundTrips(GetParam(), workPath_); }

// Adding a pair to kIdLists is enough to have it run, since ValuesIn takes the whole array.
INSTANTIATE_TEST_SUITE_P(Members, MemberIdListTest, ::testing::ValuesIn(kIdLists), CaseName());

// Only the PSM/PMA tables store a name.
const NameCase kNames[] = {
    {"D2_PSMPMAPlateDAO", 3, "CName_62"},
    {"D2_PSMPMAPropertyDAO", 7, "CName_62"},
    {"D2_PSMPMAStiffeneDAO", 3, "CName_62"},
    {"D2_Para_DataDAO", 0, ""},
    {"D2_Para_DiaphragmDAO", 0, ""},
    {"D2_Para_BracketDAO", 0, ""},
    {"D2_Para_ContainerDAO", 0, ""},
    {"D2_Para_PlaneTransBulkheadDAO", 0, ""},
    {"D2_Para_WebFrameDAO", 0, ""},
    {"D2_SideFrameDAO", 0, ""},
    {"D2_HatchCoamDAO", 0, ""},
    {"D2_CorrugatedAreaInfoDAO", 0, ""},
    {"D2_CorrugatedSlotDAO", 0, ""},
    {"D2_CorrugatedTransverseDAO", 0, ""},
    {"D2_HoriCorrugatedLongitudinalDAO", 0, ""},
    {"D2_VerticalCorrugatedLongitudinalDAO", 0, ""},
};

// A case gives the class, the position of the name and its column. The position differs between
// tables, 3 for the plate and 7 for the property, so it can't be shared; tables that store no name
// carry 0.
class MemberNameTest : public MemberTablesTest, public ::testing::WithParamInterface<NameCase> {};

// Tables without a name go through the same helper as the others, so a name column added to one of
// them means changing its row in kNames too.
TEST_P(MemberNameTest, NameReadBackFromItsPosition) { expectNameAtItsPosition(GetParam(), workPath_); }

INSTANTIATE_TEST_SUITE_P(Members, MemberNameTest, ::testing::ValuesIn(kNames), CaseName());

// Columns that hold ids or numbers as text, which no operation splits or
// converts; the bracket's panel ids among them, as it has no id-list pair.
const TextColumnCase kTexts[] = {
    {"D2_Para_DataDAO", "CModuleParaIDs_56"},
    {"D2_Para_DiaphragmDAO", "CSelectedGeomIDs_56"},
    {"D2_Para_BracketDAO", "CPanelIDs_52"},
    {"D2_Para_BracketDAO", "CHopperIDs_52"},
    {"D2_Para_BracketDAO", "CShellID_52"},
    {"D2_Para_BracketDAO", "CStiffID1_52"},
    {"D2_Para_BracketDAO", "CStiffID2_52"},
    {"D2_Para_ContainerDAO", "CContainerNumber_49"},
    {"D2_Para_ContainerDAO", "CY_51"},
    {"D2_Para_ContainerDAO", "CZ_51"},
    {"D2_Para_PlaneTransBulkheadDAO", "CXs_65"},
    {"D2_Para_WebFrameDAO", "CSelectedtype1_62"},
    {"D2_SideFrameDAO", "CHopperIDs_36"},
    {"D2_SideFrameDAO", "CFramePlateID_36"},
    {"D2_CorrugatedTransverseDAO", "CPanelInfo_57"},
    {"D2_HoriCorrugatedLongitudinalDAO", "CTopSegment_32"},
    {"D2_VerticalCorrugatedLongitudinalDAO", "CBottomSegment_32"},
};

// Cases here have a class and a column but no label. Five of them share D2_Para_BracketDAO, so
// only the two together tell a case apart.
class MemberTextTest : public MemberTablesTest, public ::testing::WithParamInterface<TextColumnCase> {};

// Receives the work file's path besides the case, as the id-list and name checks do; the finder
// check takes the case alone.
TEST_P(MemberTextTest, NumbersInTextStayText) { expectTextKeptAsText(GetParam(), workPath_); }

// CaseName() supplies the names for all four suites, each with its own case type, so a change to
// it renames tests in every one.
INSTANTIATE_TEST_SUITE_P(Members, MemberTextTest, ::testing::ValuesIn(kTexts), CaseName());

}  // namespace
}  // namespace MarvaneSpace
