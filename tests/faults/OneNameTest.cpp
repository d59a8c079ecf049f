// Two processes that put a file at one name at once: a project or task
// create and a project copy, two copies, two creates. The first to set out
// stops where it is about to lock the file at the name, or where it holds
// that lock and is about to rename its file over it; the second sets out and
// the first goes on a moment later. Whatever reports success holds what
// it wrote, at the name, unless a later call that also reported success
// replaced it; and a replacement keeps the old file's lock until the new
// file has the name.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ChildProcess.h"
#include "FaultVfs.h"
#include "MVNService/FolderHelper.h"
#include "ProbeRecord.h"
#include "SessionCore.h"
#include "StoredFile.h"
#include "TestWorld.h"
#include "workspace/ProjectDAO.h"
#include "workspace/TaskDAO.h"

namespace MarvaneSpace {
namespace {

namespace fs = std::filesystem;

// One of the two calls at the name, and how its file is told from the other's.
struct NameCall {
  const char* name;
  std::function<ResultMsg(const std::string& folder, const std::string& fileName)> run;
  // Whether the file at `path` is this call's and nothing else's.
  std::function<bool(const std::string& path)> owns;
  // Whether the call replaces a file at the name; a create never does.
  bool replaces;
};

// A create of the project or task `name`: its one row in `table`, no other row.
template <class Record>
NameCall created(const char* what, std::string Record::*fileNameField, const std::string& table,
                 const std::string& name) {
  return {what,
          [=](const std::string& folder, const std::string& fileName) {
            Record record;
            record.name = name;
            record.FolderPath = folder;
            record.*fileNameField = fileName;
            return record.create();
          },
          [=](const std::string& path) {
            return StoredFile::rows(path, "SELECT CName_1 FROM " + table) == std::vector<std::string>{name} &&
                   StoredFile::rows(path, std::string("SELECT count(*) FROM ") + kProbeTable) ==
                       std::vector<std::string>{"0"};
          },
          false};
}

NameCall projectCreate(const std::string& name) {
  return created<ProjectDAO>("project create", &ProjectDAO::ProjectFileName, "T_Project_1", name);
}

NameCall taskCreate(const std::string& name) {
  return created<TaskDAO>("task create", &TaskDAO::TaskFileName, "T_TaskInfo_1", name);
}

// A copy of the project `source` ("<scratch>/<source>/<source>.QRTP"),
// which holds its project row and one probe row "from <source>".
NameCall projectCopy(const std::string& source) {
  return {"project copy",
          [source](const std::string& folder, const std::string& fileName) {
            ProjectDAO project;
            project.name = source;
            project.FolderPath = fs::current_path().string() + "/" + source + "/";
            project.ProjectFileName = source + ".QRTP";
            return project.copyProjectFolder(folder, fileName);
          },
          [source](const std::string& path) {
            return StoredFile::rows(path, "SELECT CName_1 FROM T_Project_1") == std::vector<std::string>{source} &&
                   StoredFile::rows(path, std::string("SELECT CNote_1 FROM ") + kProbeTable) ==
                       std::vector<std::string>{"from " + source};
          },
          true};
}

class OneNameTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    for (const char* source : {"Hull", "Deck"}) {
      ProjectDAO project;
      createProject(project, source);
      ProbeRecordDAO row;
      row.Note = std::string("from ") + source;
      ASSERT_EQ(row.save(0).code, 0);
    }
    target_ = scratch_->path() + "xc/";
    fs::create_directory(target_);
    facade_.reset();  // nothing open while children are forked
  }

  // Runs `first` and `second` in two processes at `fileName` in the target
  // folder: `first` stops at its first `stop` call on the file at the name,
  // then `second` sets out, and `delay` later `first` goes on. Their codes.
  std::pair<ResultMsg, ResultMsg> race(const NameCall& first, const NameCall& second, const std::string& fileName,
                                       FaultVfs::Call stop, std::chrono::microseconds delay) {
    const std::string path = target_ + fileName;
    auto process = [&](const NameCall& call, bool stops) {
      return std::make_unique<ChildProcess>([&, stops](int toParent, int fromParent) {
        MarvaneNew facade(configPath_);
        if (stops) {
          FaultVfs::install();
          FaultVfs::Plan plan;
          plan.call = stop;
          plan.pathPrefix = path;
          plan.wholeName = true;
          plan.act = [&] {
            say(toParent, "stopped");
            waitForParent(fromParent);
          };
          FaultVfs::arm(plan);
        }
        say(toParent, "ready");
        waitForParent(fromParent);
        const ResultMsg result = call.run(target_, fileName);
        FaultVfs::disarm();
        say(toParent, std::to_string(result.code) + " " + result.message);
      });
    };
    std::unique_ptr<ChildProcess> one = process(first, true);
    std::unique_ptr<ChildProcess> two = process(second, false);
    EXPECT_EQ(one->readLine(), "ready");
    EXPECT_EQ(two->readLine(), "ready");
    one->tell("go\n");
    const std::string stopped = one->readLine();
    if (stopped != "stopped") {
      ADD_FAILURE() << "the first call never came to its " << FaultVfs::callName(stop) << " of " << path << ": "
                    << stopped;
      return {};
    }
    two->tell("go\n");
    std::this_thread::sleep_for(delay);
    one->tell("go\n");
    auto result = [](ChildProcess& child) {
      const std::string line = child.readLine();
      EXPECT_EQ(child.wait(), 0);
      const std::size_t blank = line.find(' ');
      return ResultMsg{blank == std::string::npos ? -1 : std::stoi(line.substr(0, blank)),
                       blank == std::string::npos ? line : line.substr(blank + 1)};
    };
    const ResultMsg firstResult = result(*one);
    return {firstResult, result(*two)};
  }

  std::string target_;
};

TEST_F(OneNameTest, WhateverReportsSuccessHoldsWhatItWroteAtTheName) {
  const struct {
    const char* name;
    NameCall first;
    NameCall second;
    const char* fileName;
    bool existsBefore;  // a copy of "Deck" is at the name before
  } cases[] = {
      {"create, then copy", projectCreate("made"), projectCopy("Hull"), "X.QRTP", false},
      {"copy, then create", projectCopy("Hull"), projectCreate("made"), "X.QRTP", false},
      {"copy, then copy", projectCopy("Hull"), projectCopy("Deck"), "X.QRTP", false},
      {"copy, then copy, over a file", projectCopy("Hull"), projectCopy("Deck"), "X.QRTP", true},
      {"create, then create", projectCreate("made"), projectCreate("made too"), "X.QRTP", false},
      {"task create, then copy", taskCreate("task"), projectCopy("Hull"), "X.qrtt", false},
      {"copy, then task create", projectCopy("Hull"), taskCreate("task"), "X.qrtt", false},
  };
  for (const auto& c : cases) {
    for (const FaultVfs::Call stop : {FaultVfs::Call::Lock, FaultVfs::Call::MovedCheck}) {
      for (const int micros : {0, 1000, 3000, 10000, 30000}) {
        SCOPED_TRACE(std::string(c.name) + ", the first stopping at its " + FaultVfs::callName(stop) +
                     " and going on " + std::to_string(micros) + " us after the second set out");
        const std::string path = target_ + c.fileName;
        fs::remove_all(target_);
        fs::create_directory(target_);
        if (c.existsBefore) {
          MarvaneNew facade(configPath_);
          ASSERT_EQ(projectCopy("Deck").run(target_, c.fileName).code, 0);
        }
        const auto [first, second] = race(c.first, c.second, c.fileName, stop, std::chrono::microseconds(micros));

        // The file at the name is one call's alone, and that call succeeded.
        const bool firstOwns = c.first.owns(path);
        const bool secondOwns = c.second.owns(path);
        ASSERT_NE(firstOwns, secondOwns) << "first: " << first.code << " " << first.message
                                         << "\nsecond: " << second.code << " " << second.message;
        const NameCall& loser = firstOwns ? c.second : c.first;
        const ResultMsg& won = firstOwns ? first : second;
        const ResultMsg& lost = firstOwns ? second : first;
        EXPECT_EQ(won.code, 0) << won.message;
        // The other call may also have succeeded only if the owner replaced its
        // file later, which a create never does.
        if (lost.code == 0) {
          EXPECT_TRUE((firstOwns ? c.first : c.second).replaces) << loser.name << " succeeded, but its file is gone";
        }
        EXPECT_EQ(StoredFile::integrity(path), "ok");
        EXPECT_EQ(FolderHelper::FilesInFolder(target_), std::vector<std::string>{c.fileName});
      }
    }
  }
}

// A process with the old file open commits just before the rename that
// replaces the file: its commit fails, or its row is in the file at the name.
TEST_F(OneNameTest, ACommitAtTheMomentOfTheRenameIsNeverLostWithTheOldFile) {
  const std::string path = target_ + "X.QRTP";
  {
    MarvaneNew facade(configPath_);
    ASSERT_EQ(projectCopy("Deck").run(target_, "X.QRTP").code, 0);
  }
  ChildProcess other([&](int toParent, int fromParent) {
    MarvaneNew facade(configPath_);
    if (MarvaneNew::setCurrentWorkDB(path, 1).code != 0) _exit(2);
    say(toParent, "ready");
    waitForParent(fromParent);
    ProbeRecordDAO row;
    row.Note = "other process";
    const ResultMsg saved = row.save(0);
    say(toParent, std::to_string(saved.code));
  });
  ASSERT_TRUE(other.started());
  ASSERT_EQ(other.readLine(), "ready");

  facade_ = std::make_unique<MarvaneNew>(configPath_);
  FaultVfs::install();
  FaultVfs::Plan plan;
  plan.call = FaultVfs::Call::MovedCheck;
  plan.pathPrefix = path;
  plan.wholeName = true;
  std::string committed;
  plan.act = [&] {
    other.tell("commit\n");
    committed = other.readLine();
  };
  FaultVfs::arm(plan);
  const ResultMsg copied = projectCopy("Hull").run(target_, "X.QRTP");
  FaultVfs::disarm();
  ASSERT_EQ(copied.code, 0) << copied.message;
  ASSERT_NE(committed, "") << "the copy made no check before its rename";
  EXPECT_EQ(other.wait(), 0);

  const std::vector<std::string> notes = StoredFile::rows(path, std::string("SELECT CNote_1 FROM ") + kProbeTable);
  if (committed == "0") {
    EXPECT_EQ(notes, (std::vector<std::string>{"from Hull", "other process"}));
  } else {
    EXPECT_EQ(notes, std::vector<std::string>{"from Hull"});
  }
}

// A copy that finds another file put at the name each time it has taken the
// lock gives up after a few tries and leaves the file at the name alone.
TEST_F(OneNameTest, ACopyWhoseTargetIsReplacedAtEveryTryFailsClearly) {
  facade_ = std::make_unique<MarvaneNew>(configPath_);
  const std::string path = target_ + "X.QRTP";
  ASSERT_EQ(projectCopy("Deck").run(target_, "X.QRTP").code, 0);
  const std::string before = StoredFile::bytes(path);
  FaultVfs::install();
  FaultVfs::Plan plan;
  plan.call = FaultVfs::Call::MovedCheck;
  plan.pathPrefix = path;
  plan.wholeName = true;
  plan.persistent = true;
  FaultVfs::arm(plan);
  const ResultMsg copied = projectCopy("Hull").run(target_, "X.QRTP");
  const int tries = FaultVfs::disarm();
  EXPECT_NE(copied.code, 0);
  EXPECT_NE(copied.message, "");
  EXPECT_GT(tries, 1);
  EXPECT_LT(tries, 100);
  EXPECT_EQ(StoredFile::bytes(path), before);
  EXPECT_EQ(FolderHelper::FilesInFolder(target_), std::vector<std::string>{"X.QRTP"});
}

// An open that finds the empty file with which a create claims the name
// opens the file put there a moment later; an empty file that stays is
// refused within the busy timeout.
TEST_F(OneNameTest, AnOpenThatMeetsACreatesClaimOpensTheFileThatReplacesIt) {
  facade_ = std::make_unique<MarvaneNew>(configPath_);
  const std::string made = target_ + "made.QRTP";
  ASSERT_EQ(projectCopy("Hull").run(target_, "made.QRTP").code, 0);
  for (const bool replaced : {true, false}) {
    SCOPED_TRACE(replaced ? "the claim replaced" : "the empty file left");
    const std::string path = target_ + "X.QRTP";
    StoredFile::write(path, "");
    std::thread creator([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      if (replaced) fs::rename(made, path);
    });
    const auto start = std::chrono::steady_clock::now();
    const ResultMsg opened = MarvaneNew::setCurrentWorkDB(path, 1);
    const auto took = std::chrono::steady_clock::now() - start;
    creator.join();
    if (replaced) {
      ASSERT_EQ(opened.code, 0) << opened.message;
      ProbeRecordDAO row;
      row.Note = "after the open";
      ASSERT_EQ(row.save(0).code, 0);
      EXPECT_EQ(StoredFile::rows(path, std::string("SELECT CNote_1 FROM ") + kProbeTable),
                (std::vector<std::string>{"from Hull", "after the open"}));
    } else {
      EXPECT_NE(opened.code, 0);
      EXPECT_LT(took, std::chrono::milliseconds(kBusyTimeoutMs + 1000));
    }
  }
}

// Hosts started at one moment in a folder without a project-manage database:
// each sets out to create it, and all but one find it made meanwhile.
TEST_F(OneNameTest, HostsThatStartAtOnceInANewFolderAllGetTheProjectManageDatabase) {
  const std::string fresh = scratch_->path() + "fresh/";
  fs::create_directory(fresh);
  std::vector<std::unique_ptr<ChildProcess>> hosts;
  for (int i = 0; i < 3; ++i) {
    hosts.push_back(std::make_unique<ChildProcess>([&](int toParent, int fromParent) {
      if (chdir(fresh.c_str()) != 0) _exit(2);
      FaultVfs::install();
      FaultVfs::Plan plan;
      plan.call = FaultVfs::Call::Open;
      plan.pathPrefix = fresh + "MVNProjectManage.mvn";  // the new file, under the name it is made with
      plan.act = [&] {
        say(toParent, "creating");
        waitForParent(fromParent);
      };
      FaultVfs::arm(plan);
      MarvaneNew facade(configPath_);
      FaultVfs::disarm();
      ProjectDAO project;
      project.name = "Hull";
      project.FolderPath = scratch_->path() + "Hull/";
      project.ProjectFileName = "Hull.QRTP";
      const ResultMsg opened = project.open();
      say(toParent, std::to_string(opened.code) + " " + opened.message);
    }));
    ASSERT_TRUE(hosts.back()->started());
  }
  for (auto& host : hosts) ASSERT_EQ(host->readLine(), "creating");
  for (auto& host : hosts) host->tell("go\n");
  for (auto& host : hosts) {
    const std::string opened = host->readLine();
    EXPECT_EQ(opened.substr(0, opened.find(' ')), "0") << opened;
    EXPECT_EQ(host->wait(), 0);
  }
  EXPECT_EQ(StoredFile::rows(fresh + "MVNProjectManage.mvn", "SELECT count(*) FROM T_ProjectOpened_1"),
            std::vector<std::string>{"1"});
}

}  // namespace
}  // namespace MarvaneSpace
