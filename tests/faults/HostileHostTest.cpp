// What a careless host or another tool does to records: ids past the int
// range in the file, a blob buffer kept across a switch of the work
// database, null entries in the lists of the relation tool, and project
// folders that differ only in letter case.

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "FaultVfs.h"
#include "StoredFile.h"
#include "MVNService/InstanceDataManager.h"
#include "MVNService/MVNSession.h"
#include "ProbeRecord.h"
#include "TestWorld.h"
#include "core/RelationDataTool.h"
#include "workspace/BlobTestDAO.h"
#include "workspace/ProjectDAO.h"
#include "workspace/ProjectOpenedDAO.h"
#include "workspace/TaskDAO.h"

namespace MarvaneSpace {
namespace {

// Brings records, buffers, lists and folders into states that normal use would not produce, then
// checks the outcome through the finders, through SQL run on the file by its path, or by comparing
// bytes. Fixtures with a SetUp of their own call the base class first and then add what the test
// needs: probe rows, a record with two blobs, or three registered projects. Finders fill lists
// with raw pointers that the caller must delete, so the helpers turn such lists into ids or paths
// and free the records in the same pass.
template <class Record>
std::vector<int> idsOf(std::list<Record*>& records) {
  std::vector<int> ids;
  for (Record* record : records) {
    // A null entry becomes 0 instead of being dereferenced, so it would show up as a difference
    // from the expected ids.
    ids.push_back(record ? record->id : 0);
    delete record;
  }
  // The pointers dangle after the loop; emptying the list keeps the caller from using or deleting
  // them again.
  records.clear();
  return ids;
}

std::vector<int> idsIn(const std::vector<std::string>& rows) {
  std::vector<int> ids;
  for (const std::string& row : rows) ids.push_back(std::stoi(row));
  return ids;
}

// Two rows of our own stand beside each foreign one, so the test can tell a refused row from rows
// that must still be read.
class ForeignIdTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    path_ = openNewWorkFile();
    for (int i = 0; i < 2; ++i) {
      ProbeRecordDAO row;
      row.Note = "ours";
      ASSERT_EQ(row.save(0).code, 0);
    }
  }

  // Reads the ids as text from the file itself, so values that do not fit a record's int arrive
  // unchanged.
  std::vector<std::string> storedIds() const { return StoredFile::rows(path_, "SELECT id FROM T_FaultProbe_1 ORDER BY id"); }

  std::string path_;
};

TEST_F(ForeignIdTest, RowsWithIdsARecordCannotHoldAreRefusedAndSoAreInsertsPastTheIntRange) {
  // Written by another tool; the ids past the int range come last, since
  // the ids of later inserts go on from the largest.
  const long long kForeignIds[] = {0, -7, INT_MIN - 1LL, 1LL + INT_MAX, 3000000000LL};
  // Each foreign row is inserted, checked and deleted before the next, so an id named in a message
  // belongs to the row of this round.
  for (const long long foreign : kForeignIds) {
    const std::string id = std::to_string(foreign);
    SCOPED_TRACE(id);
    StoredFile::rows(path_, "INSERT INTO T_FaultProbe_1 (id, CNote_1) VALUES (" + id + ", 'foreign')");
    const std::vector<std::string> before = storedIds();
    std::vector<int> ours;
    for (const std::string& row : before) {
      // The foreign id is compared as text and skipped before the conversion, since stoi throws
      // for a value such as 3000000000.
      if (row != id) ours.push_back(std::stoi(row));
    }

    std::list<ProbeRecordDAO*> found;
    // A non-zero code does not mean an empty list: the readable rows are handed over together with
    // the error and have to be freed all the same.
    const ResultMsg all = ProbeRecordDAO::FindAll(found);
    EXPECT_NE(all.code, 0);
    EXPECT_NE(all.message.find(id), std::string::npos) << all.message;
    EXPECT_EQ(idsOf(found), ours);  // the others are read

    // Only these ids push the next insert out of range: after 3000000000 the following id would be
    // 3000000001. With 0, -7 or INT_MIN - 1 in the table, our own rows still have the largest ids.
    if (foreign > INT_MAX) {
      for (const int commitFlag : {0, 1}) {
        ProbeRecordDAO added;
        added.Note = "added";
        const ResultMsg saved = added.save(commitFlag);
        EXPECT_NE(saved.code, 0);
        EXPECT_NE(saved.message.find(std::to_string(INT_MAX)), std::string::npos) << saved.message;
        // A refused record must not come away with an id that looks like that of a stored row.
        EXPECT_LT(added.id, 1);
        // The commit has to succeed without a message and leave the ids as they were, for both
        // flag values; this shows that the refused insert left nothing pending.
        const ResultMsg committed = MarvaneNew::updateCommit();
        EXPECT_EQ(committed.code, 0) << committed.message;
        EXPECT_EQ(committed.message, "");
        EXPECT_EQ(storedIds(), before);
      }
    }
    StoredFile::rows(path_, "DELETE FROM T_FaultProbe_1 WHERE id = " + id);
  }
}

// A blob read, then a switch of the work database: the buffer handed out
// still holds the blob.
class BlobBufferTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    createProject(project_, "Hull");
    TaskDAO task;
    task.name = "Task";
    task.FolderPath = project_.FolderPath + "tasks";
    task.TaskFileName = "t.qrtt";
    ASSERT_EQ(task.create().code, 0);
    // Opened after the task is created, so that the project's file is the work database when the
    // record and its blobs are saved, whatever creating the task had selected.
    ASSERT_EQ(project_.open().code, 0);
    // Large enough to be given back to the system when freed.
    for (std::size_t i = 0; i < values_.size(); ++i) values_[i] = 0.5 * static_cast<double>(i);
    ASSERT_EQ(record_.save(0).code, 0);
    ASSERT_EQ(record_.saveDoublePrtData(values_.data(), static_cast<int>(values_.size())).code, 0);
    // The same values are stored a second time as characters, so one comparison with values_
    // serves both kinds of read.
    ASSERT_EQ(record_.saveBlobCharPrtData(reinterpret_cast<char*>(values_.data()),
                                          static_cast<int>(values_.size() * sizeof(double)))
                  .code,
              0);
    ASSERT_EQ(MarvaneNew::updateCommit().code, 0);
  }

  ProjectDAO project_;
  BlobTestDAO record_;
  std::vector<double> values_ = std::vector<double>(400000);
};

// Three ways of leaving the work database, each with both getters, make six rounds. A round opens
// the project, reads the blob, switches away, fills the heap and only then compares through the
// pointer it got before the switch.
TEST_F(BlobBufferTest, TheBufferOfABlobReadOutlivesEverySwitchOfTheWorkDatabase) {
  const struct {
    const char* name;
    std::function<void(ProjectDAO&)> switchAway;
  } switches[] = {
      {"another file", [this](ProjectDAO&) { MarvaneNew::setCurrentWorkDB(configPath_, 1); }},
      {"none", [](ProjectDAO&) { MarvaneNew::setCurrentWorkDB("", 1); }},
      {"the task listing", [](ProjectDAO& project) {
         std::list<TaskDAO*> tasks;
         project.getTaskList(tasks);
         for (TaskDAO* task : tasks) delete task;
       }},
  };
  const std::size_t bytes = values_.size() * sizeof(double);
  for (const auto& away : switches) {
    for (const bool asDoubles : {true, false}) {
      SCOPED_TRACE(std::string(away.name) + (asDoubles ? " doubles" : " characters"));
      // The round before ended with a switch away, so the project has to be opened anew before the
      // blob can be read.
      ASSERT_EQ(project_.open().code, 0);
      const void* data = nullptr;
      int count = 0;
      if (asDoubles) {
        double* read = nullptr;
        ASSERT_EQ(record_.getDoublePrtData(read, count).code, 0);
        data = read;
        // The count is in doubles here and in characters in the other branch: 400000 against
        // 3200000 with doubles of 8 bytes.
        EXPECT_EQ(static_cast<std::size_t>(count), values_.size());
      } else {
        char* read = nullptr;
        ASSERT_EQ(record_.getBlobCharPrtData(read, count).code, 0);
        data = read;
        EXPECT_EQ(static_cast<std::size_t>(count), bytes);
      }
      away.switchAway(project_);
      // Takes what was freed, if anything was.
      const std::vector<std::vector<double>> garbage(8, std::vector<double>(values_.size(), -1.0));
      ASSERT_NE(data, nullptr);
      // The stored values are 0 and above, so memory taken over by the blocks of -1.0 would differ
      // from them.
      EXPECT_EQ(std::memcmp(data, values_.data(), bytes), 0);
    }
  }
}

class NullEntryTest : public WorkFileWorld {};

TEST_F(NullEntryTest, FilterAndDelListSkipsNullEntriesOfEveryList) {
  const struct {
    const char* name;
    bool nullInOld, nullInNew, nullInRemoved;
  } cases[] = {
      {"old", true, false, false},
      {"new", false, true, false},
      {"removed before", false, false, true},
      {"every list", true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::unique_ptr<ProbeRecordDAO>> rows;
    for (int i = 0; i < 4; ++i) {
      rows.push_back(std::make_unique<ProbeRecordDAO>());
      ASSERT_EQ(rows.back()->save(0).code, 0);
    }
    ProbeRecordDAO fresh;
    // Old: rows 0, 1, 2; new: rows 1, 3 and a new record.
    std::list<DAO*> oldList{rows[0].get(), rows[1].get(), rows[2].get()};
    std::list<DAO*> newList{rows[1].get(), rows[3].get(), &fresh};
    std::list<DAO*> kept, removed;
    // The null goes between two records here, at the front of the new list, and into the removed
    // list before the call adds anything to it.
    if (c.nullInOld) oldList.insert(std::next(oldList.begin()), nullptr);
    if (c.nullInNew) newList.push_front(nullptr);
    if (c.nullInRemoved) removed.push_back(nullptr);
    // Copied before the call, so that the lookups at the end do not depend on what the deletion
    // does to the records.
    const int gone[] = {rows[0]->id, rows[2]->id};

    // Rows 0 and 2 are in the old list only, so they are deleted and reported as removed. Rows 1
    // and 3 and the unsaved record are kept, in the order of the new list.
    const ResultMsg result = RelationDataTool().filterAndDelList(oldList, newList, kept, removed, 0);
    EXPECT_EQ(result.code, 0) << result.message;
    std::vector<DAO*> keptRecords(kept.begin(), kept.end());
    EXPECT_EQ(keptRecords, (std::vector<DAO*>{rows[1].get(), rows[3].get(), &fresh}));
    std::list<DAO*> removedRecords = removed;
    // A null may remain in the removed list, so it is taken out of a copy before comparing. The
    // kept list is compared as it is and must hold no null.
    removedRecords.remove(nullptr);
    EXPECT_EQ(removedRecords, (std::list<DAO*>{rows[0].get(), rows[2].get()}));
    ASSERT_EQ(MarvaneNew::updateCommit().code, 0);
    for (const int id : gone) {
      ProbeRecordDAO* found = nullptr;
      // The code is not checked; the pointer staying null is what shows that the row is gone.
      ProbeRecordDAO::FindByID(id, found);
      EXPECT_EQ(found, nullptr) << id;
      delete found;
    }
  }
}

// Projects whose folders differ only in letter case are two projects.
class RegisterCaseTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    top_ = scratch_->path() + "top/";
    std::filesystem::create_directories(top_);
    ASSERT_EQ(MarvaneNew::setDefaultProjectTopFolder(top_).code, 0);
    // The three names give three folders only on a file system that tells letter case apart.
    for (const char* name : {"Ship", "ship", "SHIP"}) {
      ProjectDAO project;
      project.name = name;
      project.ProjectFileName = std::string(name) + ".QRTP";
      ASSERT_EQ(project.create().code, 0) << name;
      ASSERT_EQ(project.save(0).code, 0) << name;  // once more: found again, not doubled
    }
  }

  // The folders of the register, by path lookup or all.
  std::vector<std::string> foldersFound(const std::string& pattern) const {
    std::list<ProjectOpenedDAO*> found;
    ProjectOpenedDAO::FindByPath(pattern, found);
    return folders(found);
  }
  static std::vector<std::string> registered() {
    std::list<ProjectOpenedDAO*> found;
    ProjectOpenedDAO::FindAll(found);
    return folders(found);
  }
  // Deletes the rows but leaves their pointers in the list, so a caller must not touch the list's
  // entries afterwards.
  static std::vector<std::string> folders(std::list<ProjectOpenedDAO*>& found) {
    std::vector<std::string> paths;
    for (ProjectOpenedDAO* row : found) {
      paths.push_back(row->FolderPath);
      delete row;
    }
    return paths;
  }

  std::string top_;
};

TEST_F(RegisterCaseTest, FolderLookupsCompareLetterCaseExactlyAndKeepTheirWildcards) {
  // One entry for each project, in the order of creation, although each was both created and
  // saved.
  EXPECT_EQ(registered(), (std::vector<std::string>{top_ + "Ship/", top_ + "ship/", top_ + "SHIP/"}));
  // An underscore stands for one character and a percent sign for any run, while letters must
  // match in case: "S_ip/" finds "Ship/" but not "ship/", whose first letter differs, nor "SHIP/",
  // whose last two do. The colon acts as a wildcard too, so "Sh:/" finds "Ship/".
  const struct {
    std::string pattern;
    std::vector<std::string> found;
  } lookups[] = {
      {top_ + "Ship/", {top_ + "Ship/"}},
      {top_ + "ship/", {top_ + "ship/"}},
      {top_ + "S_ip/", {top_ + "Ship/"}},
      {top_ + "_hip/", {top_ + "Ship/", top_ + "ship/"}},
      {top_ + "S%/", {top_ + "Ship/", top_ + "SHIP/"}},
      {top_ + "Sh:/", {top_ + "Ship/"}},
      {top_ + "SHIp/", {}},
  };
  for (const auto& lookup : lookups) {
    EXPECT_EQ(foldersFound(lookup.pattern), lookup.found) << lookup.pattern;
  }

  // Only the folder is set, so it alone picks the row to erase. If letter case were ignored here,
  // the other two entries would go as well.
  ProjectDAO lower;
  lower.FolderPath = top_ + "ship/";
  ASSERT_EQ(lower.eraseOpenedRecord().code, 0);
  EXPECT_EQ(registered(), (std::vector<std::string>{top_ + "Ship/", top_ + "SHIP/"}));
}

}  // namespace
}  // namespace MarvaneSpace
