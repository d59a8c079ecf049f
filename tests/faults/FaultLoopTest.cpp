// Every write, sync and open of an operation fails in turn, once or for good:
// the file must then hold the state before or after the operation, never a
// mixture, the failure must be reported, and the session must work again or
// refuse clearly until the file is opened anew.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
#include <vector>

#include "FaultVfs.h"
#include "MVNService/InstanceDataManager.h"
#include "MVNService/MVNSession.h"
#include "MVNService/MetaDataManager.h"
#include "ProbeRecord.h"
#include "StoredFile.h"
#include "TestWorld.h"
#include "workspace/ProjectDAO.h"

namespace MarvaneSpace {
namespace {

constexpr int kProbeCount = -777;  // rows written only to see whether the session still works
constexpr int kSeededRows = 3;

// The file an operation starts from. Only a file that is already open is
// opened before the fault is armed; the other operations open it themselves.
enum class Start { OpenFile, OlderFile, NoFile };

struct Operation {
  const char* name;
  Start start;
  std::function<ResultMsg()> run;
};

struct Fault {
  const char* name;
  FaultVfs::Call call;
  bool diskFull;
  bool persistent;
};

void PrintTo(const Operation& operation, std::ostream* out) { *out << operation.name; }
void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

ResultMsg firstFailure(const std::vector<ResultMsg>& results) {
  for (const ResultMsg& result : results) {
    if (result.code != 0) return result;
  }
  return results.back();
}

ProbeRecordDAO probeRecord(int id, const std::string& name, int count) {
  ProbeRecordDAO record;
  record.id = id;
  record.name = name;
  record.Note = "note of " + name;
  record.Count = count;
  record.Weight = count * 0.5;
  return record;
}

ResultMsg deferredBatch() {
  ProbeRecordDAO changed = probeRecord(1, "changed", 10);
  ProbeRecordDAO removed = probeRecord(2, "", 0);
  std::vector<ResultMsg> results{changed.save(1), removed.delself(1)};
  for (int i = 0; i < 3; ++i) results.push_back(probeRecord(-1, "added " + std::to_string(i), 20 + i).save(1));
  results.push_back(MarvaneNew::updateCommit());
  return firstFailure(results);
}

const char* const kProjectName = "Fault ship";

ResultMsg createProject() {
  ProjectDAO project;
  project.name = kProjectName;
  project.FolderPath = "ships";
  project.ProjectFileName = std::string(kProjectName) + ".QRTP";
  return project.create();
}

const Operation kOperations[] = {
    {"DeferredBatchAndUpdateCommit", Start::OpenFile, deferredBatch},
    {"ImmediateInsert", Start::OpenFile, [] { return probeRecord(-1, "inserted", 30).save(0); }},
    {"ImmediateUpdate", Start::OpenFile, [] { return probeRecord(3, "updated", 31).save(0); }},
    {"ImmediateDelete", Start::OpenFile, [] { return probeRecord(2, "", 0).delself(0); }},
    {"DeleteAll", Start::OpenFile, [] { return probeRecord(-1, "", 0).delAll(0); }},
    {"UpgradeOfAnOlderFile", Start::OlderFile, [] { return MarvaneNew::setCurrentWorkDB("old.QRTP", 1); }},
    {"ProjectCreate", Start::NoFile, createProject},
};

const Fault kFaults[] = {
    {"Write", FaultVfs::Call::Write, false, false},   {"WriteFromThenOn", FaultVfs::Call::Write, false, true},
    {"DiskFull", FaultVfs::Call::Write, true, false}, {"DiskFullFromThenOn", FaultVfs::Call::Write, true, true},
    {"Sync", FaultVfs::Call::Sync, false, false},     {"SyncFromThenOn", FaultVfs::Call::Sync, false, true},
    {"Open", FaultVfs::Call::Open, false, false},     {"OpenFromThenOn", FaultVfs::Call::Open, false, true},
};

// The files of the folder, and the model version, the schema, the project
// rows and the probe rows the file holds ("absent" when there is none).
std::vector<std::string> storedState(const std::string& path) {
  std::vector<std::string> state;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path(), ec)) {
    state.push_back(entry.path().filename().string());
  }
  if (!std::filesystem::exists(path, ec)) return state;
  for (const std::string& query :
       {std::string("SELECT value FROM MVN_Meta WHERE key = 'versionNo'"),
        std::string("SELECT name, sql FROM sqlite_master ORDER BY name"), std::string("SELECT CName_1 FROM T_Project_1"),
        "SELECT id, CName_1, CNote_1, CCount_1, CWeight_1 FROM " + std::string(kProbeTable) +
            " WHERE CCount_1 <> " + std::to_string(kProbeCount) + " ORDER BY id"}) {
    for (std::string& row : StoredFile::rows(path, query)) state.push_back(std::move(row));
  }
  return state;
}

class FaultLoopTest : public TestWorld, public ::testing::WithParamInterface<std::tuple<Operation, Fault>> {
 protected:
  void SetUp() override {
    FaultVfs::install();
    TestWorld::SetUp();
    const Operation& operation = std::get<0>(GetParam());
    if (operation.start == Start::NoFile) {
      path_ = scratch_->path() + "ships/" + kProjectName + ".QRTP";
      MarvaneNew::setCurrentWorkDB("", 0);
      return;
    }
    path_ = operation.start == Start::OlderFile ? createOlderFile("old.QRTP") : createModelFile("work.QRTP");
    ASSERT_EQ(MarvaneNew::setCurrentWorkDB(path_, 0).code, 0);
    for (int i = 1; i <= kSeededRows; ++i) ASSERT_EQ(probeRecord(-1, "seed " + std::to_string(i), i).save(0).code, 0);
    MarvaneNew::setCurrentWorkDB("", 0);
    original_ = StoredFile::bytes(path_);
  }

  void TearDown() override {
    FaultVfs::disarm();
    TestWorld::TearDown();
  }

  // A project-data file one model version behind the newest.
  std::string createOlderFile(const std::string& fileName) {
    MetaDataManager* meta = MarvaneNew::getCurrMVNConfigMDM();
    int newest = 0;
    meta->getCurrMaxVersionNoFromDB(newest, "M_ProjectData");
    InstanceDataManager* creator = nullptr;
    meta->getPSession()->createInstanceDataManager(creator, 0);
    IEntityModel model;
    model.modelName = "M_ProjectData";
    model.versionNo = newest - 1;
    model.filePath = scratch_->path() + fileName;
    MVNSession* session = nullptr;
    EXPECT_EQ(creator->createEntityModelInstance_Create(model, session, 1).code, 0);
    delete session;
    delete creator;
    return model.filePath;
  }

  // Puts the file back as it was before the first run.
  void restore() {
    std::error_code ec;
    if (std::get<0>(GetParam()).start == Start::NoFile) {
      std::filesystem::remove_all(std::filesystem::path(path_).parent_path(), ec);
      return;
    }
    std::filesystem::remove(path_ + "-journal", ec);
    StoredFile::write(path_, original_);
  }

  // Runs the operation on the original file; the fault is armed once the
  // file is open, unless the operation opens it itself. The number of
  // faults injected goes to `injected`.
  ResultMsg run(const Operation& operation, const FaultVfs::Plan* fault, int& injected) {
    restore();
    if (operation.start == Start::OpenFile) EXPECT_EQ(MarvaneNew::setCurrentWorkDB(path_, 0).code, 0);
    if (fault) FaultVfs::arm(*fault);
    const ResultMsg result = operation.run();
    injected = FaultVfs::disarm();
    return result;
  }

  // After a reported failure: nothing is pending and a write succeeds, or
  // (only after faults that lasted) writes are refused with a message until
  // the file is opened again.
  void expectWorksOrRefusesClearly(bool faultLasted) {
    if (!MarvaneNew::getCurrentWorkDBIDM()) {
      if (!std::filesystem::exists(path_)) return;  // a creation that left nothing to work on
      ASSERT_EQ(MarvaneNew::setCurrentWorkDB(path_, 0).code, 0);
    }
    EXPECT_EQ(MarvaneNew::getCurrentWorkDBIDM()->getPSession()->sqlText, "");
    const ResultMsg nothingPending = MarvaneNew::updateCommit();
    ResultMsg probe = probeRecord(-1, "probe", kProbeCount).save(0);
    if (nothingPending.code == 0 && probe.code == 0) {
      EXPECT_EQ(nothingPending.message, "");
      return;
    }
    EXPECT_TRUE(faultLasted) << "the session does not work after a passing fault: " << probe.message;
    EXPECT_NE(probe.message, "");
    ASSERT_EQ(MarvaneNew::setCurrentWorkDB("", 0).code, 0);
    ASSERT_EQ(MarvaneNew::setCurrentWorkDB(path_, 0).code, 0);
    probe = probeRecord(-1, "probe", kProbeCount).save(0);
    EXPECT_EQ(probe.code, 0) << "the file does not work after it was opened again: " << probe.message;
  }

  std::string path_;
  std::string original_;
};

TEST_P(FaultLoopTest, EveryFaultPointLeavesTheOldOrTheNewStateAndIsReported) {
  const Operation& operation = std::get<0>(GetParam());
  const Fault& fault = std::get<1>(GetParam());
  const std::vector<std::string> oldState = storedState(path_);

  int injected = 0;
  const ResultMsg clean = run(operation, nullptr, injected);
  ASSERT_EQ(clean.code, 0) << clean.message;
  MarvaneNew::setCurrentWorkDB("", 0);
  const std::vector<std::string> newState = storedState(path_);
  ASSERT_NE(newState, oldState);
  // A failed project creation keeps the steps done before the failing one:
  // the new file may stay, whole, without its project row.
  std::vector<std::string> createdWithoutRow = newState;
  if (operation.start == Start::NoFile) {
    createdWithoutRow.erase(std::remove(createdWithoutRow.begin(), createdWithoutRow.end(), kProjectName),
                            createdWithoutRow.end());
  }

  int faultsInjected = 0;
  for (int nth = 1;; ++nth) {
    ASSERT_LT(nth, 1000) << "the operation never ran without a fault";
    SCOPED_TRACE(std::string(FaultVfs::callName(fault.call)) + " number " + std::to_string(nth) + " failing");
    const FaultVfs::Plan plan{fault.call, nth, fault.persistent, fault.diskFull, path_};
    const ResultMsg result = run(operation, &plan, injected);
    if (injected > 0) {
      EXPECT_NE(result.code, 0) << "a fault was hidden";
      EXPECT_NE(result.message, "");
      expectWorksOrRefusesClearly(fault.persistent);
    } else {
      EXPECT_EQ(result.code, 0) << result.message;
    }
    MarvaneNew::setCurrentWorkDB("", 0);

    if (std::filesystem::exists(path_)) ASSERT_EQ(StoredFile::integrity(path_), "ok");
    const std::vector<std::string> state = storedState(path_);
    if (result.code == 0) {
      EXPECT_EQ(state, newState);
    } else {
      EXPECT_TRUE(state == oldState || state == newState || state == createdWithoutRow)
          << "a mixture of old and new: " << result.message;
    }
    faultsInjected += injected;
    if (injected == 0) break;
  }
  // A loop whose first run fails nothing has tested nothing.
  EXPECT_GT(faultsInjected, 0) << "no " << FaultVfs::callName(fault.call) << " of the operation was made to fail";
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<Operation, Fault>>& info) {
  return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Storage, FaultLoopTest,
                         ::testing::Combine(::testing::ValuesIn(kOperations), ::testing::ValuesIn(kFaults)), caseName);

// A work file is written with full syncs: one committed save syncs the file
// and its journal as often as a connection of its own set to
// "synchronous=FULL" does for the same insert, and more often than one set
// to "NORMAL".
class SyncTest : public TestWorld {
 protected:
  void SetUp() override {
    FaultVfs::install();
    TestWorld::SetUp();
  }
  void TearDown() override {
    FaultVfs::disarm();
    TestWorld::TearDown();
  }

  // The syncs of the files whose names start with `path` while `write` runs.
  static int syncsOf(const std::string& path, const std::function<void()>& write) {
    FaultVfs::arm({FaultVfs::Call::Sync, std::numeric_limits<int>::max(), false, false, path});
    write();
    const int syncs = FaultVfs::calls();
    FaultVfs::disarm();
    return syncs;
  }

  // The syncs of the same insert over a connection of its own at `level`.
  int referenceSyncs(const std::string& level) {
    const std::string path = scratch_->path() + "reference-" + level + ".QRTP";
    StoredFile::write(path, StoredFile::bytes(scratch_->path() + "work.QRTP"));
    return syncsOf(path, [&] {
      const std::vector<std::string> done = StoredFile::rows(
          path, "PRAGMA synchronous=" + level + "; INSERT INTO " + std::string(kProbeTable) +
                    " (CName_1, CNote_1, CCount_1, CWeight_1) VALUES ('synced', 'note', 1, 0.5)");
      EXPECT_TRUE(done.empty()) << done.front();
    });
  }
};

TEST_F(SyncTest, ACommittedSaveSyncsAsAFullSyncConnectionDoes) {
  const std::string path = createModelFile("work.QRTP");
  const int full = referenceSyncs("FULL");
  const int normal = referenceSyncs("NORMAL");
  ASSERT_GT(full, normal);
  ASSERT_EQ(MarvaneNew::setCurrentWorkDB(path, 0).code, 0);
  const int library = syncsOf(path, [] { EXPECT_EQ(probeRecord(-1, "synced", 1).save(0).code, 0); });
  EXPECT_EQ(library, full);
}

}  // namespace
}  // namespace MarvaneSpace
