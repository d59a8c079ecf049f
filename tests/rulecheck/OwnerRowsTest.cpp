// The owner finders and owner deletes of the rule-check tables that belong to
// a 2D section or a transverse bulkhead: the PSM checks (owner and owner
// kind), the horizontal stringer tool and the eight section tools. Every table
// holds the same rows; each road must find and delete exactly the rows of its
// owner in its own table, as a connection of its own sees them.

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "StoredFile.h"
#include "TestWorld.h"
#include "core/Mapper.h"
#include "core/SectionChildDAO.h"
#include "rulecheck/Csr_PsmBuckleDAO.h"
#include "rulecheck/Csr_PsmSloshingDAO.h"
#include "rulecheck/Csr_Tools_CrossTieDAO.h"
#include "rulecheck/Csr_Tools_DeckTransverseDAO.h"
#include "rulecheck/Csr_Tools_DoubleBottomFloorsDAO.h"
#include "rulecheck/Csr_Tools_DoubleBottomGirdersDAO.h"
#include "rulecheck/Csr_Tools_HoriStringerDAO.h"
#include "rulecheck/Csr_Tools_PillarDAO.h"
#include "rulecheck/Csr_Tools_PsmGeneralBcDAO.h"
#include "rulecheck/Csr_Tools_SideTransversesDAO.h"
#include "rulecheck/Csr_Tools_VertiWebFrameDAO.h"

namespace MarvaneSpace {
namespace {

using Finder = std::function<ResultMsg(int owner, std::list<DAO*>& found)>;
using Deleter = std::function<ResultMsg(DAO& caller, int owner, int commitFlag)>;

// A table's finder, called with a list that already holds a record: that
// record must stay first, and only the records behind it are handed on.
template <class Record>
Finder finder(ResultMsg (*find)(int, std::list<Record*>&)) {
  return [find](int owner, std::list<DAO*>& found) {
    auto* held = new Record();
    std::list<Record*> records{held};
    const ResultMsg result = find(owner, records);
    EXPECT_EQ(records.front(), held) << "the finder did not append to the list";
    records.remove(held);
    delete held;
    found.insert(found.end(), records.begin(), records.end());
    return result;
  };
}

template <class Record, class Delete>
Deleter deleter(Delete remove) {
  return [remove](DAO& caller, int owner, int commitFlag) {
    return (dynamic_cast<Record&>(caller).*remove)(owner, commitFlag);
  };
}

// One owner road: the table, the columns that hold the owner's id and kind,
// the finder and the delete, and where a refused delete is logged.
struct OwnerRoad {
  const char* name;
  const char* className;
  const char* table;
  const char* ownerColumn;
  const char* kindColumn;  // "" when the table keeps no owner kind
  int kind;                // the owner kind the road selects
  Finder find;
  Deleter remove;
  const char* logLocation;  // "" when a refused delete writes no log line
};

void PrintTo(const OwnerRoad& road, std::ostream* out) { *out << road.name; }

using Buckle = Csr_PsmBuckleDAO;
using Sloshing = Csr_PsmSloshingDAO;
using Stringer = Csr_Tools_HoriStringerDAO;
const auto kBySection = &SectionChildDAO::delAllBySectionID;

const std::vector<OwnerRoad>& roads() {
  static const std::vector<OwnerRoad> kRoads = {
      {"PsmBuckleBySection", "Csr_PsmBuckleDAO", "T_Csr_PsmBuckle_2", "CSectionID_2", "COwnerType_6", 0,
       finder(&Buckle::FindBySectionID), deleter<Buckle>(&Buckle::delAllBySectionID),
       "T_Csr_PsmBuckle_2Csr_PsmBuckleDAO::delAllBySectionID()"},
      {"PsmBuckleByBulkhead", "Csr_PsmBuckleDAO", "T_Csr_PsmBuckle_2", "CSectionID_2", "COwnerType_6", 1,
       finder(&Buckle::FindByTransBulkheadID), deleter<Buckle>(&Buckle::delAllByTransBulkheadID),
       "T_Csr_PsmBuckle_2Csr_PsmBuckleDAO::delAllByTransBulkheadID()"},
      // The section delete reached through the section-child base.
      {"PsmBuckleThroughSectionChild", "Csr_PsmBuckleDAO", "T_Csr_PsmBuckle_2", "CSectionID_2", "COwnerType_6", 0,
       finder(&Buckle::FindBySectionID), deleter<SectionChildDAO>(kBySection),
       "T_Csr_PsmBuckle_2Csr_PsmBuckleDAO::delAllBySectionID()"},
      {"PsmSloshingBySection", "Csr_PsmSloshingDAO", "T_Csr_PsmSloshing_2", "CSectionID_2", "COwnerType_6", 0,
       finder(&Sloshing::FindBySectionID), deleter<Sloshing>(&Sloshing::delAllBySectionID),
       "T_Csr_PsmSloshing_2Csr_PsmSloshingDAO::delAllBySectionID()"},
      {"PsmSloshingByBulkhead", "Csr_PsmSloshingDAO", "T_Csr_PsmSloshing_2", "CSectionID_2", "COwnerType_6", 1,
       finder(&Sloshing::FindByTransBulkheadID), deleter<Sloshing>(&Sloshing::delAllByTransBulkheadID),
       "T_Csr_PsmSloshing_2Csr_PsmSloshingDAO::delAllByTransBulkheadID()"},
      {"PsmSloshingThroughSectionChild", "Csr_PsmSloshingDAO", "T_Csr_PsmSloshing_2", "CSectionID_2",
       "COwnerType_6", 0, finder(&Sloshing::FindBySectionID), deleter<SectionChildDAO>(kBySection),
       "T_Csr_PsmSloshing_2Csr_PsmSloshingDAO::delAllBySectionID()"},
      {"HoriStringerByBulkhead", "Csr_Tools_HoriStringerDAO", "T_Csr_Tools_HoriStringer_2", "CTransBulkheadID_2",
       "", 0, finder(&Stringer::FindByTransBulkheadID), deleter<Stringer>(&Stringer::delAllByTransBulkheadID), ""},
      {"CrossTie", "Csr_Tools_CrossTieDAO", "T_Csr_Tools_CrossTie_2", "CSectionID_2", "", 0,
       finder(&Csr_Tools_CrossTieDAO::FindBySectionID), deleter<SectionChildDAO>(kBySection),
       "T_Csr_Tools_CrossTie_2SectionChildDAO::delAllBySectionID()"},
      {"DeckTransverse", "Csr_Tools_DeckTransverseDAO", "T_Csr_Tools_DeckTransverse_2", "CSectionID_2", "", 0,
       finder(&Csr_Tools_DeckTransverseDAO::FindBySectionID), deleter<SectionChildDAO>(kBySection),
       "T_Csr_Tools_DeckTransverse_2SectionChildDAO::delAllBySectionID()"},
      {"DoubleBottomFloors", "Csr_Tools_DoubleBottomFloorsDAO", "T_Csr_Tools_DoubleBottomFloors_2", "CSectionID_2",
       "", 0, finder(&Csr_Tools_DoubleBottomFloorsDAO::FindBySectionID), deleter<SectionChildDAO>(kBySection),
       "T_Csr_Tools_DoubleBottomFloors_2SectionChildDAO::delAllBySectionID()"},
      {"DoubleBottomGirders", "Csr_Tools_DoubleBottomGirdersDAO", "T_Csr_Tools_DoubleBottomGirders_2",
       "CSectionID_2", "", 0, finder(&Csr_Tools_DoubleBottomGirdersDAO::FindBySectionID),
       deleter<SectionChildDAO>(kBySection), "T_Csr_Tools_DoubleBottomGirders_2SectionChildDAO::delAllBySectionID()"},
      {"Pillar", "Csr_Tools_PillarDAO", "T_Csr_Tools_Pillar_2", "CSectionID_2", "", 0,
       finder(&Csr_Tools_PillarDAO::FindBySectionID), deleter<SectionChildDAO>(kBySection),
       "T_Csr_Tools_Pillar_2SectionChildDAO::delAllBySectionID()"},
      {"PsmGeneralBc", "Csr_Tools_PsmGeneralBcDAO", "T_Csr_Tools_PsmGeneralBc_2", "CSectionID_2", "", 0,
       finder(&Csr_Tools_PsmGeneralBcDAO::FindBySectionID), deleter<SectionChildDAO>(kBySection),
       "T_Csr_Tools_PsmGeneralBc_2SectionChildDAO::delAllBySectionID()"},
      {"SideTransverses", "Csr_Tools_SideTransversesDAO", "T_Csr_Tools_SideTransverses_2", "CSectionID_2", "", 0,
       finder(&Csr_Tools_SideTransversesDAO::FindBySectionID), deleter<SectionChildDAO>(kBySection),
       "T_Csr_Tools_SideTransverses_2SectionChildDAO::delAllBySectionID()"},
      {"VertiWebFrame", "Csr_Tools_VertiWebFrameDAO", "T_Csr_Tools_VertiWebFrame_2", "CSectionID_2", "", 0,
       finder(&Csr_Tools_VertiWebFrameDAO::FindBySectionID), deleter<SectionChildDAO>(kBySection),
       "T_Csr_Tools_VertiWebFrame_2SectionChildDAO::delAllBySectionID()"},
  };
  return kRoads;
}

// The rows every table holds: owner id and owner kind (where the table keeps one).
struct Owner {
  int id;
  int kind;
};
const Owner kRows[] = {{7, 0}, {7, 1}, {8, 0}, {7, 2}, {0, 0}, {7, 0}};

// The owners the tests ask for, in this order: one with no rows, then all.
const int kOwners[] = {9, 8, 0, 7};

// A new record of `className` whose columns named in `values` hold those texts.
std::unique_ptr<DAO> recordWith(const std::string& className, const std::map<std::string, std::string>& values) {
  std::size_t filled = 0;
  std::unique_ptr<DAO> record = recordFromRow(className, [&](ITableData& row) {
    for (int i = 0; i < row.colCount; ++i) {
      const auto value = values.find(row.colName[i]);
      if (value == values.end()) continue;
      row.colValue[i] = value->second;
      ++filled;
    }
  });
  EXPECT_EQ(filled, values.size()) << className << " lacks a column it was given";
  return record;
}

class OwnerRowsTest : public TestWorld, public ::testing::WithParamInterface<OwnerRoad> {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    workFile_ = openNewWorkFile();
    for (const OwnerRoad& road : roads()) {
      if (!tables_.emplace(road.table, road).second) continue;
      for (const Owner& owner : kRows) store(road, owner, 1);
    }
    const std::vector<int> ids = DAO::returnMsgToVId(MarvaneNew::updateCommit().message);
    ASSERT_EQ(ids.size(), tables_.size() * std::size(kRows));
    std::size_t next = 0;
    for (const auto& table : tables_) {
      for (const Owner& owner : kRows) rows_[table.first].push_back({ids[next++], owner});
    }
    log_->clear();
  }

  // Saves a row of `owner` into the road's table with the commit flag.
  static ResultMsg store(const OwnerRoad& road, const Owner& owner, int commitFlag) {
    std::map<std::string, std::string> values{{road.ownerColumn, std::to_string(owner.id)}};
    if (*road.kindColumn) values[road.kindColumn] = std::to_string(owner.kind);
    return recordWith(road.className, values)->save(commitFlag);
  }

  bool belongs(const OwnerRoad& road, const Owner& row, int owner) const {
    return row.id == owner && (!*road.kindColumn || row.kind == road.kind);
  }

  // The ids of the rows of the road's table that belong to `owner`, in stored order.
  std::vector<std::string> idsOf(const OwnerRoad& road, int owner) const {
    std::vector<std::string> ids;
    for (const auto& [id, row] : rows_.at(road.table)) {
      if (belongs(road, row, owner)) ids.push_back(std::to_string(id));
    }
    return ids;
  }

  // What a connection of its own sees of every table: each row's id and owner.
  std::map<std::string, std::vector<std::string>> committed() const {
    std::map<std::string, std::vector<std::string>> tables;
    for (const auto& [table, road] : tables_) {
      std::string columns = std::string("id, ") + road.ownerColumn + (*road.kindColumn ? ", " : "") + road.kindColumn;
      tables[table] = StoredFile::rows(workFile_, "SELECT " + columns + " FROM " + table + " ORDER BY id");
    }
    return tables;
  }

  // The stored rows as `committed` shows them, without the rows of the
  // deleted owners in the road's own table.
  std::map<std::string, std::vector<std::string>> expectedFile(const OwnerRoad& road,
                                                               const std::set<int>& deletedOwners) const {
    std::map<std::string, std::vector<std::string>> tables;
    for (const auto& [table, rows] : rows_) {
      const OwnerRoad& own = tables_.at(table);
      std::vector<std::string>& kept = tables[table];
      for (const auto& [id, row] : rows) {
        bool gone = false;
        for (int owner : deletedOwners) gone = gone || (table == road.table && belongs(road, row, owner));
        if (gone) continue;
        kept.push_back(std::to_string(id) + "|" + std::to_string(row.id) +
                                (*own.kindColumn ? "|" + std::to_string(row.kind) : ""));
      }
    }
    return tables;
  }

  // A caller whose own owner columns name another owner: they play no part.
  std::unique_ptr<DAO> caller(const OwnerRoad& road) const {
    std::unique_ptr<DAO> record = recordWith(road.className, {{road.ownerColumn, "8"}});
    if (auto* child = dynamic_cast<SectionChildDAO*>(record.get())) child->sectionID = 8;
    return record;
  }

  std::string workFile_;
  std::map<std::string, OwnerRoad> tables_;                                // table -> a road of it
  std::map<std::string, std::vector<std::pair<int, Owner>>> rows_;  // table -> stored ids and owners
};

TEST_P(OwnerRowsTest, ANewRecordBelongsToOwnerZero) {
  const OwnerRoad& road = GetParam();
  const std::unique_ptr<DAO> record = recordWith(road.className, {});
  ITableData row;
  std::unique_ptr<Mapper>(record->createMapper())->toTableData(row, record.get());
  EXPECT_EQ(row.tableName, road.table);
  std::map<std::string, std::string> values;
  for (int i = 0; i < row.colCount; ++i) values[row.colName[i]] = row.colValue[i];
  EXPECT_EQ(values.at(road.ownerColumn), "0");
  if (*road.kindColumn) EXPECT_EQ(values.at(road.kindColumn), "0");
  if (auto* child = dynamic_cast<SectionChildDAO*>(record.get())) EXPECT_EQ(child->sectionID, -1);
}

TEST_P(OwnerRowsTest, FinderSelectsExactlyItsOwnersRows) {
  const OwnerRoad& road = GetParam();
  for (int owner : kOwners) {
    std::list<DAO*> found;
    EXPECT_EQ(road.find(owner, found).code, 0) << "owner " << owner;
    std::vector<std::string> ids;
    for (DAO* record : found) {
      ids.push_back(std::to_string(record->id));
      EXPECT_EQ(record->GetDAOClassName(), road.className);
      // The declared owner of a section child is never stored.
      if (auto* child = dynamic_cast<SectionChildDAO*>(record)) EXPECT_EQ(child->sectionID, -1);
      delete record;
    }
    EXPECT_EQ(ids, idsOf(road, owner)) << "owner " << owner;
  }
  EXPECT_TRUE(log_->lines().empty());
}

TEST_P(OwnerRowsTest, DeleteRemovesExactlyItsOwnersRowsAtOnce) {
  const OwnerRoad& road = GetParam();
  std::set<int> deleted;
  for (int owner : kOwners) {
    const std::unique_ptr<DAO> record = caller(road);
    EXPECT_EQ(road.remove(*record, owner, 0).code, 0) << "owner " << owner;
    deleted.insert(owner);
    EXPECT_EQ(committed(), expectedFile(road, deleted)) << "owner " << owner;
  }
  EXPECT_TRUE(log_->lines().empty());
}

TEST_P(OwnerRowsTest, ADeferredDeleteWaitsForTheNextCommit) {
  const OwnerRoad& road = GetParam();
  const std::unique_ptr<DAO> record = caller(road);
  EXPECT_EQ(road.remove(*record, 7, 1).code, 0);
  EXPECT_EQ(committed(), expectedFile(road, {}));
  std::list<DAO*> found;
  road.find(7, found);
  EXPECT_TRUE(found.empty()) << "the session does not see its own pending delete";
  for (DAO* stale : found) delete stale;
  ASSERT_EQ(MarvaneNew::updateCommit().code, 0);
  EXPECT_EQ(committed(), expectedFile(road, {7}));
}

TEST_P(OwnerRowsTest, ARefusedDeleteIsReportedAndLoggedOnceAtItsLocation) {
  const OwnerRoad& road = GetParam();
  const std::string refuse = std::string("CREATE TRIGGER refuse BEFORE DELETE ON ") + road.table +
                             " BEGIN SELECT RAISE(ABORT, 'delete refused'); END";
  ASSERT_TRUE(StoredFile::rows(workFile_, refuse).empty());
  ASSERT_EQ(store(road, {7, road.kind}, 1).code, 0);  // pending: the delete's commit must still write it
  log_->clear();

  const std::unique_ptr<DAO> record = caller(road);
  for (int commitFlag : {0, 1}) {
    const ResultMsg refused = road.remove(*record, 7, commitFlag);
    EXPECT_NE(refused.code, 0) << "flag " << commitFlag;
    EXPECT_NE(refused.message.find("delete refused"), std::string::npos) << refused.message;
    if (*road.logLocation) {
      ASSERT_EQ(log_->lines().size(), 1u) << "flag " << commitFlag;
      EXPECT_EQ(log_->count(std::string(road.logLocation) + " : "), 1u) << log_->lines().front();
    } else {
      EXPECT_TRUE(log_->lines().empty()) << "flag " << commitFlag;
    }
    log_->clear();
  }
  EXPECT_EQ(StoredFile::rows(workFile_, std::string("SELECT count(*) FROM ") + road.table),
            std::vector<std::string>{std::to_string(std::size(kRows) + 1)});
}

INSTANTIATE_TEST_SUITE_P(Roads, OwnerRowsTest, ::testing::ValuesIn(roads()),
                         [](const ::testing::TestParamInfo<OwnerRoad>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace MarvaneSpace
