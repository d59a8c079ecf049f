// Longitudinal and transverse panels with their plates, stiffeners and holes:
// finders by one key, the id lists, the deletes by panel and by section, and
// where each table keeps its name.

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "MVNService/InstanceDataManager.h"
#include "MVNService/MVNSession.h"
#include "PlatformCalls.h"
#include "StoredFile.h"
#include "TableCases.h"
#include "TestWorld.h"
#include "section2d/D2_LongHoleDAO.h"
#include "section2d/D2_LongPanelDAO.h"
#include "section2d/D2_LongPlateDAO.h"
#include "section2d/D2_LongStiffenerDAO.h"
#include "section2d/D2_SectionDAO.h"
#include "section2d/D2_TransHoleDAO.h"
#include "section2d/D2_TransPanelDAO.h"
#include "section2d/D2_TransPlateDAO.h"
#include "section2d/D2_TransStiffenerDAO.h"

namespace MarvaneSpace {
namespace {

using Rows = std::vector<std::string>;

std::string pendingSql() { return MarvaneNew::getCurrentWorkDBIDM()->getPSession()->sqlText; }

class PanelTablesTest : public WorkFileWorld {};

using LongPanel = D2_LongPanelDAO;
using LongPlate = D2_LongPlateDAO;
using LongStiffener = D2_LongStiffenerDAO;
using LongHole = D2_LongHoleDAO;
using TransPanel = D2_TransPanelDAO;
using TransPlate = D2_TransPlateDAO;
using TransStiffener = D2_TransStiffenerDAO;
using TransHole = D2_TransHoleDAO;

const FinderCase kFinders[] = {
    {"LongPanel_BySectionID", "D2_LongPanelDAO", "CSectionID_27", 0,
     &findBehindHeld<LongPanel, &LongPanel::FindBySectionID>},
    {"LongPanel_ByType", "D2_LongPanelDAO", "CType_27", 1, &findBehindHeld<LongPanel, &LongPanel::FindByType>},
    {"LongPlate_ByPanelID", "D2_LongPlateDAO", "CPanelID_27", 0, &findBehindHeld<LongPlate, &LongPlate::FindByPanelID>},
    {"LongStiffener_ByPanelID", "D2_LongStiffenerDAO", "CPanelID_27", 0,
     &findBehindHeld<LongStiffener, &LongStiffener::FindByPanelID>},
    {"LongStiffener_ByPSMPMAID", "D2_LongStiffenerDAO", "CPSMPMAID_62", 0,
     &findBehindHeld<LongStiffener, &LongStiffener::FindByPSMPMAID>},
    {"LongStiffener_ByPSMPMAType", "D2_LongStiffenerDAO", "CPSMPMAType_62", 0,
     &findBehindHeld<LongStiffener, &LongStiffener::FindByPSMPMAType>},
    {"LongHole_ByLongPanelID", "D2_LongHoleDAO", "CLongPanelID_70", -1,
     &findBehindHeld<LongHole, &LongHole::FindByLongPanelID>},
    {"TransPanel_BySectionID", "D2_TransPanelDAO", "CSectionID_34", 0,
     &findBehindHeld<TransPanel, &TransPanel::FindBySectionID>},
    {"TransPanel_ByType", "D2_TransPanelDAO", "CType_34", 2, &findBehindHeld<TransPanel, &TransPanel::FindByType>},
    {"TransPlate_ByPanelID", "D2_TransPlateDAO", "CPanelID_43", 0,
     &findBehindHeld<TransPlate, &TransPlate::FindByPanelID>},
    {"TransStiffener_ByPanelID", "D2_TransStiffenerDAO", "CPanelID_27", 0,
     &findBehindHeld<TransStiffener, &TransStiffener::FindByPanelID>},
    {"TransHole_ByAppID", "D2_TransHoleDAO", "CAppID_65", 0, &findBehindHeld<TransHole, &TransHole::FindByAppID>},
    {"TransHole_ByPolygonID", "D2_TransHoleDAO", "CPolygonID_65", 0,
     &findBehindHeld<TransHole, &TransHole::FindByPolygonID>},
    {"TransHole_ByTransPanelID", "D2_TransHoleDAO", "CTransPanelID_65", 0,
     &findBehindHeld<TransHole, &TransHole::FindByTransPanelID>},
};

class PanelFinderTest : public PanelTablesTest, public ::testing::WithParamInterface<FinderCase> {};

TEST_P(PanelFinderTest, FindsExactlyItsRows) { expectFindsExactlyItsRows(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Section2d, PanelFinderTest, ::testing::ValuesIn(kFinders),
                         [](const ::testing::TestParamInfo<FinderCase>& info) { return info.param.label; });

// The deletes by one key: the key column, the connector of its one
// condition and where a failure is logged, as the contracts write them.
struct DeleteCase {
  const char* label;
  const char* className;
  const char* keyColumn;
  const char* connector;
  const char* location;
  bool alwaysCommits;
  ResultMsg (*clear)(int key, int commitFlag);
};
void PrintTo(const DeleteCase& c, std::ostream* out) { *out << c.label; }

template <class Record, ResultMsg (Record::*Clear)(int, int)>
ResultMsg clearWith(int key, int commitFlag) {
  Record caller;  // its own fields play no part
  return (caller.*Clear)(key, commitFlag);
}

ResultMsg clearSection(int section, int) { return D2_LongPanelDAO::DeleteAllPanelBySection(section); }

const DeleteCase kMemberDeletes[] = {
    {"LongPlate", "D2_LongPlateDAO", "CPanelID_27", "  ", "T_D2_LongPlate_27D2_LongPlateDAO::delAllByPanelID()", false,
     &clearWith<LongPlate, &LongPlate::delAllByPanelID>},
    {"LongStiffener", "D2_LongStiffenerDAO", "CPanelID_27", "  ",
     "T_D2_LongStiffener_27D2_LongStiffenerDAO::delAllByPanelID()", false,
     &clearWith<LongStiffener, &LongStiffener::delAllByPanelID>},
    {"LongHole", "D2_LongHoleDAO", "CLongPanelID_70", "  ", "T_D2_LongHole_70D2_LongHoleDAO::delAllByLongPanelID()",
     false, &clearWith<LongHole, &LongHole::delAllByLongPanelID>},
    {"TransPlate", "D2_TransPlateDAO", "CPanelID_43", "  ", "T_D2_TransPlate_43D2_TransPlateDAO::delAllByPanelID()",
     false, &clearWith<TransPlate, &TransPlate::delAllByPanelID>},
    {"TransStiffener", "D2_TransStiffenerDAO", "CPanelID_27", "  ",
     "T_D2_TransStiffener_27D2_TransStiffenerDAO::delAllByPanelID()", false,
     &clearWith<TransStiffener, &TransStiffener::delAllByPanelID>},
    {"TransHole", "D2_TransHoleDAO", "CTransPanelID_65", "  ",
     "T_D2_TransHole_65D2_TransHoleDAO::delAllByTransPanelID()", false,
     &clearWith<TransHole, &TransHole::delAllByTransPanelID>},
};
const DeleteCase kSectionDelete = {"LongPanel_BySection", "D2_LongPanelDAO", "CSectionID_27", "",
                                   "T_D2_LongPanel_27,D2_LongPanelDAO::deleteAllPanelBySection()", true,
                                   &clearSection};

// The key column's value of every row of the case's table, by id.
Rows keysOf(const std::string& work, const DeleteCase& c) {
  return StoredFile::rows(
      work, "SELECT id, " + std::string(c.keyColumn) + " FROM " + innerNameOf(c.className) + " ORDER BY id");
}

// A longitudinal panel and a transverse panel with two plates, stiffeners
// and holes each, beside a second panel of each kind with one of each, and a
// third longitudinal panel in another section.
TEST_F(PanelTablesTest, APanelsMembersAreFoundAndClearedByPanelAndTheSectionDeleteTakesOnlyItsPanels) {
  D2_SectionDAO section3, section4;
  ASSERT_EQ(section3.save(0).code, 0);
  ASSERT_EQ(section4.save(0).code, 0);
  const auto storedPanel = [](auto panel, int section) {
    panel.sectionID = section;
    EXPECT_EQ(panel.save(0).code, 0);
    return panel.id;
  };
  const int long1 = storedPanel(LongPanel(), section3.id);
  const int long2 = storedPanel(LongPanel(), section3.id);
  const int long3 = storedPanel(LongPanel(), section4.id);
  const int trans1 = storedPanel(TransPanel(), section3.id);
  const int trans2 = storedPanel(TransPanel(), section3.id);
  ASSERT_GT(trans2, 0);

  struct Members {
    const DeleteCase& kind;
    int panel, otherPanel;
    Found (*find)(int panel);
  };
  const Members members[] = {
      {kMemberDeletes[0], long1, long2, &findBehindHeld<LongPlate, &LongPlate::FindByPanelID>},
      {kMemberDeletes[1], long1, long2, &findBehindHeld<LongStiffener, &LongStiffener::FindByPanelID>},
      {kMemberDeletes[2], long1, long2, &findBehindHeld<LongHole, &LongHole::FindByLongPanelID>},
      {kMemberDeletes[3], trans1, trans2, &findBehindHeld<TransPlate, &TransPlate::FindByPanelID>},
      {kMemberDeletes[4], trans1, trans2, &findBehindHeld<TransStiffener, &TransStiffener::FindByPanelID>},
      {kMemberDeletes[5], trans1, trans2, &findBehindHeld<TransHole, &TransHole::FindByTransPanelID>},
  };
  std::vector<std::vector<int>> ofPanel;
  for (const Members& m : members) {
    const std::string className = m.kind.className;
    ofPanel.push_back({storeWith(className, m.kind.keyColumn, std::to_string(m.panel)),
                       storeWith(className, m.kind.keyColumn, std::to_string(m.panel))});
    storeWith(className, m.kind.keyColumn, std::to_string(m.otherPanel));
  }
  // The member tables in the order of `members`, then the panels and the sections.
  const std::size_t longPanels = std::size(members);
  const auto everyTable = [&] {
    std::vector<Rows> tables;
    for (const Members& m : members) tables.push_back(keysOf(workPath_, m.kind));
    tables.push_back(keysOf(workPath_, kSectionDelete));
    tables.push_back(stored("SELECT id, CSectionID_34 FROM T_D2_TransPanel_34 ORDER BY id"));
    tables.push_back(stored("SELECT id FROM T_D2_Section_14 ORDER BY id"));
    return tables;
  };

  // The panels of section 3 go at once, with a change left pending before;
  // their members, the transverse panels and the sections stay.
  PlatformCalls calls;
  D2_LongPanelDAO pending;
  pending.sectionID = section4.id;
  ASSERT_EQ(pending.save(1).code, 0);
  std::vector<Rows> before = everyTable();
  log_->clear();
  EXPECT_EQ(D2_LongPanelDAO::DeleteAllPanelBySection(section3.id).code, 0);
  EXPECT_EQ(pendingSql(), "");
  std::vector<Rows> after = everyTable();
  const std::string s4 = std::to_string(section4.id);
  EXPECT_EQ(after[longPanels], (Rows{std::to_string(long3) + "|" + s4, std::to_string(long3 + 1) + "|" + s4}));
  after[longPanels] = before[longPanels];
  EXPECT_EQ(after, before);
  ASSERT_EQ(calls.deletesOf("T_D2_LongPanel_27").size(), 1u);
  EXPECT_EQ(conditionsText(calls.deletesOf("T_D2_LongPanel_27")[0].conditions),
            "[CSectionID_27| = |" + std::to_string(section3.id) + "|" + kSectionDelete.connector + "]");

  // Each kind of member is found by its panel and cleared, deferred and at
  // once, leaving every other table as it was.
  for (std::size_t k = 0; k < std::size(members); ++k) {
    const Members& m = members[k];
    SCOPED_TRACE(m.kind.label);
    const Found found = m.find(m.panel);
    EXPECT_EQ(found.result.code, 0);
    EXPECT_EQ(found.ids, ofPanel[k]);
    before = everyTable();
    const Rows otherOnly{before[k].back()};

    EXPECT_EQ(m.kind.clear(m.panel, 1).code, 0);
    EXPECT_EQ(everyTable(), before);  // pending
    ASSERT_EQ(MarvaneNew::updateCommit().code, 0);
    after = everyTable();
    EXPECT_EQ(after[k], otherOnly);
    after[k] = before[k];
    EXPECT_EQ(after, before);

    EXPECT_EQ(m.kind.clear(m.otherPanel, 0).code, 0);
    EXPECT_EQ(pendingSql(), "");
    after = everyTable();
    EXPECT_EQ(after[k], Rows{});
    after[k] = before[k];
    EXPECT_EQ(after, before);

    const std::vector<PlatformCall> deletes = calls.deletesOf(innerNameOf(m.kind.className));
    ASSERT_EQ(deletes.size(), 2u);
    const auto condition = [&m](int panel) {
      return std::string("[") + m.kind.keyColumn + "| = |" + std::to_string(panel) + "|" + m.kind.connector + "]";
    };
    EXPECT_EQ(conditionsText(deletes[0].conditions), condition(m.panel));
    EXPECT_EQ(conditionsText(deletes[1].conditions), condition(m.otherPanel));
  }
  EXPECT_EQ(log_->count("delAllBy"), 0u);
  EXPECT_EQ(log_->count("deleteAllPanelBySection"), 0u);
}

class RefusedDeleteTest : public PanelTablesTest, public ::testing::WithParamInterface<DeleteCase> {};

// A delete that storage refuses reports its failure, with or without the
// commit that follows it, and logs it once under its location; a change
// left pending is committed all the same when the delete commits.
TEST_P(RefusedDeleteTest, IsReportedAndLoggedUnderItsLocation) {
  const DeleteCase& c = GetParam();
  const std::string table = innerNameOf(c.className);
  const int kept = storeWith(c.className, c.keyColumn, "5");
  stored("CREATE TRIGGER refuse BEFORE DELETE ON " + table + " BEGIN SELECT RAISE(ABORT, 'delete refused'); END");

  for (int commitFlag : {0, 1}) {
    SCOPED_TRACE(commitFlag);
    D2_SectionDAO pending;
    ASSERT_EQ(pending.save(1).code, 0);
    log_->clear();
    const ResultMsg refused = c.clear(5, commitFlag);
    EXPECT_NE(refused.code, 0);
    EXPECT_NE(refused.message.find("delete refused"), std::string::npos) << refused.message;
    EXPECT_EQ(log_->count(std::string(c.location) + " : "), 1u);
    EXPECT_EQ(log_->lines().size(), 1u);
    const bool committed = commitFlag == 0 || c.alwaysCommits;
    EXPECT_EQ(stored("SELECT count(*) FROM T_D2_Section_14"), (Rows{committed ? "1" : "0"}));
    ASSERT_EQ(MarvaneNew::updateCommit().code, 0);
    stored("DELETE FROM T_D2_Section_14");
  }
  EXPECT_EQ(keysOf(workPath_, c), (Rows{std::to_string(kept) + "|5"}));
}

std::vector<DeleteCase> allDeletes() {
  std::vector<DeleteCase> all(std::begin(kMemberDeletes), std::end(kMemberDeletes));
  all.push_back(kSectionDelete);
  return all;
}

INSTANTIATE_TEST_SUITE_P(Section2d, RefusedDeleteTest, ::testing::ValuesIn(allDeletes()),
                         [](const ::testing::TestParamInfo<DeleteCase>& info) { return info.param.label; });

// An id-list pair: the column it keeps, and every list column of its table.
struct IdListCase {
  const char* label;
  const char* className;
  const char* column;
  std::vector<const char*> listColumns;
  ResultMsg (*save)(DAO& record, std::list<int> ids);
  ResultMsg (*get)(DAO& record, std::list<int>& ids);
};
void PrintTo(const IdListCase& c, std::ostream* out) { *out << c.label; }

// The case of the pair `Save`, `Get` of `Record`.
template <class Record, ResultMsg (Record::*Save)(std::list<int>), ResultMsg (Record::*Get)(std::list<int>&)>
IdListCase idList(const char* label, const char* className, const char* column,
                  const std::vector<const char*>& listColumns) {
  return {label, className, column, listColumns,
          [](DAO& record, std::list<int> ids) { return (dynamic_cast<Record&>(record).*Save)(ids); },
          [](DAO& record, std::list<int>& ids) { return (dynamic_cast<Record&>(record).*Get)(ids); }};
}

const std::vector<const char*> kLongPanelLists{"CInLongPanelIDs_38", "COutLongPanelIDs_38", "CSegmentsPanelTypes_28"};
const std::vector<const char*> kTransPanelLists{"CGeometryIDs_34",     "CHoleIDs_65",          "CLongPanelInIDs_42",
                                                "CLongPanelOutIDs_42", "CLongStiffenerIDs_44", "CSeamIDs_42"};

const IdListCase kIdLists[] = {
    idList<LongPanel, &LongPanel::saveInLongPanelIDs, &LongPanel::getInLongPanelIDs>(
        "LongPanel_In", "D2_LongPanelDAO", "CInLongPanelIDs_38", kLongPanelLists),
    idList<LongPanel, &LongPanel::saveOutLongPanelIDs, &LongPanel::getOutLongPanelIDs>(
        "LongPanel_Out", "D2_LongPanelDAO", "COutLongPanelIDs_38", kLongPanelLists),
    idList<LongPanel, &LongPanel::saveSegmentsPanelTypes, &LongPanel::getSegmentsPanelTypes>(
        "LongPanel_SegmentsTypes", "D2_LongPanelDAO", "CSegmentsPanelTypes_28", kLongPanelLists),
    idList<TransPanel, &TransPanel::saveGeometryIDs, &TransPanel::getGeometryIDs>(
        "TransPanel_Geometry", "D2_TransPanelDAO", "CGeometryIDs_34", kTransPanelLists),
    idList<TransPanel, &TransPanel::saveHoleIDs, &TransPanel::getHoleIDs>("TransPanel_Holes", "D2_TransPanelDAO",
                                                                          "CHoleIDs_65", kTransPanelLists),
    idList<TransPanel, &TransPanel::saveLongPanelInIDs, &TransPanel::getLongPanelInIDs>(
        "TransPanel_LongPanelsIn", "D2_TransPanelDAO", "CLongPanelInIDs_42", kTransPanelLists),
    idList<TransPanel, &TransPanel::saveLongPanelOutIDs, &TransPanel::getLongPanelOutIDs>(
        "TransPanel_LongPanelsOut", "D2_TransPanelDAO", "CLongPanelOutIDs_42", kTransPanelLists),
    idList<TransPanel, &TransPanel::saveLongStiffenerIDs, &TransPanel::getLongStiffenerIDs>(
        "TransPanel_LongStiffeners", "D2_TransPanelDAO", "CLongStiffenerIDs_44", kTransPanelLists),
    idList<TransPanel, &TransPanel::saveSeamIDs, &TransPanel::getSeamIDs>("TransPanel_Seams", "D2_TransPanelDAO",
                                                                          "CSeamIDs_42", kTransPanelLists),
    idList<TransHole, &TransHole::savelongPanelIDs, &TransHole::getlongPanelIDs>(
        "TransHole_LongPanels", "D2_TransHoleDAO", "CLongPanelIDs_65", {"CLongPanelIDs_65"}),
};

class IdListTest : public PanelTablesTest, public ::testing::WithParamInterface<IdListCase> {};

// Each saver writes its own column only, as comma-joined text, and saves
// the whole record at once (the first save inserts it); its getter appends
// what the field holds behind what the caller's list holds.
TEST_P(IdListTest, KeepsItsListInItsOwnColumnAndSavesAtOnce) {
  const IdListCase& c = GetParam();
  std::unique_ptr<DAO> record = recordOf(c.className);
  ASSERT_NE(record, nullptr);
  record->name = "listed";
  std::string columns = "id";
  for (const char* column : c.listColumns) columns += std::string(", ") + column;
  const std::string select = "SELECT " + columns + " FROM " + innerNameOf(c.className);

  const struct {
    std::list<int> ids;
    const char* text;
  } lists[] = {{{12, 7, 12}, "12,7,12"}, {{}, ""}, {{-1, 7}, "-1,7"}, {{3, 4}, "3,4"}};
  for (const auto& list : lists) {
    SCOPED_TRACE(list.text);
    EXPECT_EQ(c.save(*record, list.ids).code, 0);
    EXPECT_EQ(record->id, 1);
    EXPECT_EQ(pendingSql(), "");
    std::string row = "1";
    for (const char* column : c.listColumns) row += std::string("|") + (column == c.column ? list.text : "");
    EXPECT_EQ(stored(select), Rows{row});
  }
  std::unique_ptr<DAO> readBack = foundByID(c.className, record->id);
  ASSERT_NE(readBack, nullptr);
  EXPECT_EQ(readBack->name, "listed");

  std::list<int> ids{99};
  EXPECT_EQ(c.get(*readBack, ids).code, 0);
  EXPECT_EQ(c.get(*record, ids).code, 0);
  EXPECT_EQ(ids, (std::list<int>{99, 3, 4, 3, 4}));
}

INSTANTIATE_TEST_SUITE_P(Section2d, IdListTest, ::testing::ValuesIn(kIdLists),
                         [](const ::testing::TestParamInfo<IdListCase>& info) { return info.param.label; });

// Where each table keeps DAO::name, by the position of its name column; the
// geometry and segment tables keep none and read back "new DAO".
const NameCase kNames[] = {
    {"D2_PointDataDAO", 0, ""},          {"D2_CurveDataDAO", 0, ""},
    {"D2_PolygonDataDAO", 0, ""},        {"D2_PolygonBoundaryDAO", 0, ""},
    {"D2_SegmentDataDAO", 0, ""},        {"D2_LongPanelDAO", 5, "CName_27"},
    {"D2_LongPlateDAO", 6, "CName_27"},  {"D2_LongStiffenerDAO", 18, "CName_27"},
    {"D2_LongHoleDAO", 6, "CName_70"},   {"D2_TransPanelDAO", 9, "CName_34"},
    {"D2_TransPlateDAO", 4, "CName_43"}, {"D2_TransStiffenerDAO", 19, "CName_27"},
};

class PanelNameTest : public PanelTablesTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(PanelNameTest, NameReadBackFromItsPosition) { expectNameAtItsPosition(GetParam(), workPath_); }

INSTANTIATE_TEST_SUITE_P(Section2d, PanelNameTest, ::testing::ValuesIn(kNames),
                         [](const ::testing::TestParamInfo<NameCase>& info) { return info.param.className; });

// Unlike the other named tables, a new transverse hole keeps the name
// "new DAO", and stores it.
TEST_F(PanelTablesTest, ANewTransverseHoleStoresTheNameNewDAO) {
  D2_TransHoleDAO hole;
  EXPECT_EQ(hole.name, "new DAO");
  ASSERT_EQ(hole.save(0).code, 0);
  D2_TransHoleDAO named;
  named.name = "";
  ASSERT_EQ(named.save(0).code, 0);
  EXPECT_EQ(stored("SELECT id, CName_67, CLongPanelIDs_65, CAppID_65, CHeight_65, CYOffset_65 FROM T_D2_TransHole_65"),
            (Rows{std::to_string(hole.id) + "|new DAO||0|0.0|0.0", std::to_string(named.id) + "|||0|0.0|0.0"}));
  for (const auto& [id, name] : {std::pair<int, const char*>{hole.id, "new DAO"}, {named.id, ""}}) {
    std::unique_ptr<DAO> readBack = foundByID("D2_TransHoleDAO", id);
    ASSERT_NE(readBack, nullptr);
    EXPECT_EQ(readBack->name, name);
  }
}

const TextColumnCase kTexts[] = {
    {"D2_TransStiffenerDAO", "CGeomIDs_43"},
    {"D2_TransStiffenerDAO", "CTransStiffenerStyle_47"},
    {"D2_LongPanelDAO", "CShipStructureID_29"},
    {"D2_TransPanelDAO", "CShipStructureID_34"},
};

class PanelTextTest : public PanelTablesTest, public ::testing::WithParamInterface<TextColumnCase> {};

TEST_P(PanelTextTest, NumbersInTextStayText) { expectTextKeptAsText(GetParam(), workPath_); }

INSTANTIATE_TEST_SUITE_P(Section2d, PanelTextTest, ::testing::ValuesIn(kTexts),
                         [](const ::testing::TestParamInfo<TextColumnCase>& info) {
                           return std::string(info.param.className) + "_" + info.param.column;
                         });

}  // namespace
}  // namespace MarvaneSpace
