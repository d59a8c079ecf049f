// Paths a careless or hostile host hands over: folders to delete, file
// names that are paths, copy targets that are open databases or links, and
// names near the limits of the file system. Nothing outside the folder
// named is touched, and a refusal says why.

#include <fcntl.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "FaultVfs.h"
#include "StoredFile.h"
#include "ProbeRecord.h"
#include "TestWorld.h"
#include "WorkFileCalls.h"
#include "core/DAOFinder.h"
#include "workspace/FolderToDelDAO.h"
#include "workspace/ProjectDAO.h"
#include "workspace/ProjectOpenedDAO.h"
#include "workspace/TaskDAO.h"

namespace MarvaneSpace {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Every entry below `root` but the log: a file with its bytes, a link with
// its target, a folder.
std::map<std::string, std::string> snapshot(const std::string& root) {
  std::map<std::string, std::string> entries;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::directory_entry& entry = *it;
    const std::string path = entry.path().string();
    if (entry.path().extension() == ".log") continue;
    if (entry.is_symlink()) entries[path] = "link to " + fs::read_symlink(entry.path()).string();
    else if (entry.is_directory()) entries[path] = "folder";
    else entries[path] = StoredFile::bytes(path);
  }
  return entries;
}

// The paths that differ between two snapshots.
std::vector<std::string> changes(const std::map<std::string, std::string>& before,
                                 const std::map<std::string, std::string>& after) {
  std::vector<std::string> changed;
  for (const auto& [path, content] : before) {
    auto now = after.find(path);
    if (now == after.end()) changed.push_back("gone: " + path);
    else if (now->second != content) changed.push_back("changed: " + path);
  }
  for (const auto& [path, content] : after) {
    if (!before.count(path)) changed.push_back("new: " + path);
  }
  return changed;
}

std::string visible(std::string text) {
  for (std::size_t at = text.find('\0'); at != std::string::npos; at = text.find('\0', at)) text.replace(at, 1, "\\0");
  return text.size() > 60 ? text.substr(0, 60) + "... (" + std::to_string(text.size()) + " bytes)" : text;
}

std::size_t queuedFolders() {
  std::list<DAO*> found;
  DAOFinder().findAll("FolderToDelDAO", found, nullptr);
  for (DAO* record : found) delete record;
  return found.size();
}

// The folder-to-delete queue, run from "work" inside "top": the current
// folder, its parent with a sibling project, and a link to a folder beside.
class FolderToDeleteTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    top_ = scratch_->path() + "top/";
    work_ = top_ + "work/";
    makeFolders();
  }

  void makeFolders() {
    fs::current_path(scratch_->path());
    fs::remove_all(top_);
    for (const std::string folder : {"work/A/inner", "work/B", "sibling", "target"}) {
      fs::create_directories(top_ + folder);
    }
    for (const std::string file : {"work/A/inner/a", "work/B/b", "sibling/s", "target/t", "work/kept"}) {
      StoredFile::write(top_ + file, file);
    }
    fs::create_directory_symlink(top_ + "target", work_ + "link");
    fs::current_path(work_);
  }

  void TearDown() override {
    fs::current_path(scratch_->path());
    TestWorld::TearDown();
  }

  std::string top_;
  std::string work_;
};

TEST_F(FolderToDeleteTest, ResolvesThePathAndNeverRemovesTheCurrentFolderItsParentsOrThroughALink) {
  const struct {
    std::string path;
    std::vector<std::string> removed;  // below top; empty: refused
  } cases[] = {
      {".", {}},
      {"./", {}},
      {"A/..", {}},
      {"A/../", {}},
      {"..", {}},
      {"../work", {}},
      {work_, {}},
      {top_ + "work/A/../..", {}},
      {"A\0B"s, {}},
      {"A/./", {"work/A"}},
      {"B/../A/.", {"work/A"}},
      {"link/.", {"work/link"}},
      {"link/", {"work/link"}},
      {"link/../sibling", {"sibling"}},  // the link is gone through, as the system goes
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(visible(c.path));
    makeFolders();
    FolderToDelDAO().delAll(0);
    const auto before = snapshot(top_);
    FolderToDelDAO queued;
    queued.Path = c.path;
    ASSERT_EQ(queued.save(0).code, 0);
    const ResultMsg result = queued.delself(0);

    std::vector<std::string> expected;
    for (const auto& [path, content] : before) {
      for (const std::string& removed : c.removed) {
        if ((path + "/").rfind(top_ + removed + "/", 0) == 0) expected.push_back("gone: " + path);
      }
    }
    EXPECT_EQ(changes(before, snapshot(top_)), expected);
    if (c.removed.empty()) {
      EXPECT_EQ(result.code, 1);
      EXPECT_EQ(result.message, "FolderHelper::DelDir(" + c.path + ") ERROR.");
      EXPECT_EQ(queuedFolders(), 1u);  // the row waits
    } else {
      EXPECT_EQ(result.code, 0) << result.message;
      EXPECT_EQ(queuedFolders(), 0u);
    }
  }
}

TEST_F(FolderToDeleteTest, AFolderHoldingAnOpenDatabaseIsKeptUnderEveryName) {
  // The work database below the sibling, and the same file once more, by a
  // hard link, in the folder the link points to.
  fs::create_directories(top_ + "sibling/db");
  const std::string work = openNewWorkFile("top/sibling/db/Work.QRTP");
  fs::create_hard_link(work, top_ + "target/again.QRTP");
  for (const std::string path : {"../sibling/db"s, "../sibling/db/"s, top_ + "sibling", "link/../sibling/db/."s,
                                 "/proc/self/cwd/../sibling"s, "../target"s, "link/../target/"s}) {
    SCOPED_TRACE(path);
    FolderToDelDAO().delAll(0);
    const auto before = snapshot(top_);
    FolderToDelDAO queued;
    queued.Path = path;
    ASSERT_EQ(queued.save(0).code, 0);
    const ResultMsg result = queued.delself(0);
    EXPECT_EQ(changes(before, snapshot(top_)), std::vector<std::string>{});
    EXPECT_EQ(result.code, 1);
    EXPECT_EQ(queuedFolders(), 1u);
  }
  EXPECT_EQ(StoredFile::integrity(work), "ok");
}

// Makes the mounts of this process its own, as root or in a user namespace
// of its own, so that a bind mount is seen by this process alone and goes
// with it. "" on success, else the reason it cannot.
std::string ownMountNamespace() {
  const uid_t uid = getuid();
  const gid_t gid = getgid();
  if (unshare(CLONE_NEWNS) != 0) {
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
      return std::string("neither a mount namespace nor a user namespace may be made: ") + std::strerror(errno);
    }
    const auto put = [](const char* file, const std::string& text) {
      const int fd = open(file, O_WRONLY);
      const bool written = fd >= 0 && write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
      if (fd >= 0) close(fd);
      return written;
    };
    if (!put("/proc/self/setgroups", "deny") || !put("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !put("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
      return std::string("the user namespace takes no id map: ") + std::strerror(errno);
    }
  }
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    return std::string("the mounts cannot be made private: ") + std::strerror(errno);
  }
  return "";
}

// A folder bound to another name, the folder handed to the queue and the
// current folder meanwhile.
struct BindCase {
  const char* name;
  const char* bound;          // below the scratch folder; "" the scratch folder itself
  const char* deleted;        // below the folder of the mount point "alias"
  const char* currentFolder;  // below the scratch folder
};

void PrintTo(const BindCase& c, std::ostream* out) { *out << c.name; }

// The scratch folder is the current folder, with the configuration and
// project-manage databases; project "Hull" in "<scratch>/Hull/" with one
// committed row; "<scratch>/other/" that no one holds. The mount point
// "alias" lies in a folder outside the scratch folder, beside a file.
class BindMountTest : public TestWorld, public ::testing::WithParamInterface<BindCase> {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    createProject(project_, "Hull");
    ProbeRecordDAO row;
    row.Note = "committed";
    ASSERT_EQ(row.save(0).code, 0);
    fs::create_directories(scratch_->path() + "other");
    StoredFile::write(scratch_->path() + "other/o", "o");
    mounts_ = scratch_->path().substr(0, scratch_->path().size() - 1) + "-mounts/";
    fs::create_directories(mounts_ + "alias");
    StoredFile::write(mounts_ + "beside", "b");
    facade_.reset();  // nothing open while the child is forked
  }

  void TearDown() override {
    fs::remove_all(mounts_);
    TestWorld::TearDown();
  }

  ProjectDAO project_;
  std::string mounts_;
};

TEST_P(BindMountTest, AFolderReachedThroughABindMountIsRefusedAndNothingIsRemoved) {
  const BindCase& c = GetParam();
  const std::string alias = mounts_ + "alias";
  const std::string target = mounts_ + c.deleted;
  auto before = snapshot(scratch_->path());
  before.merge(snapshot(mounts_));
  ChildProcess child([&](int toParent, int) {
    const std::string refused = ownMountNamespace();
    if (!refused.empty()) return say(toParent, "skip " + refused);
    if (mount((scratch_->path() + c.bound).c_str(), alias.c_str(), nullptr, MS_BIND, nullptr) != 0) {
      return say(toParent, std::string("skip no bind mount: ") + std::strerror(errno));
    }
    MarvaneNew facade(configPath_);
    if (project_.open().code != 0) return say(toParent, "the project does not open");
    if (chdir((scratch_->path() + c.currentFolder).c_str()) != 0) return say(toParent, "no current folder");
    FolderToDelDAO queued;
    queued.Path = target;
    if (queued.save(0).code != 0) return say(toParent, "the folder is not queued");
    say(toParent, "code " + std::to_string(queued.delself(0).code));
  });
  ASSERT_TRUE(child.started());
  const std::string answer = child.readLine();
  child.wait();
  if (answer.rfind("skip ", 0) == 0) GTEST_SKIP() << answer.substr(5);
  EXPECT_EQ(answer, "code 1");

  auto after = snapshot(scratch_->path());
  after.merge(snapshot(mounts_));
  std::vector<std::string> gone;
  for (const std::string& change : changes(before, after)) {
    if (change.rfind("gone: ", 0) == 0) gone.push_back(change);
  }
  EXPECT_EQ(gone, std::vector<std::string>{});
  EXPECT_EQ(StoredFile::rows(project_.FolderPath + "Hull.QRTP", "SELECT CNote_1 FROM T_FaultProbe_1"),
            std::vector<std::string>{"committed"});
  for (const char* database : {"MVNConfig.mvn", "MVNProjectManage.mvn"}) {
    EXPECT_EQ(StoredFile::integrity(scratch_->path() + database), "ok") << database;
  }
}

INSTANTIATE_TEST_SUITE_P(
    OtherNames, BindMountTest,
    ::testing::Values(BindCase{"TheCurrentFolder", "", "alias", ""},
                      BindCase{"TheOpenProjectsFolder", "Hull", "alias", ""},
                      BindCase{"AFolderHoldingTheOpenProjectsFolder", "Hull", "", ""},
                      BindCase{"TheOpenProjectsFolderInsideTheMount", "", "alias/Hull", ""},
                      BindCase{"TheCurrentFolderInsideTheMount", "", "alias/other", "other"},
                      BindCase{"AnotherFolder", "other", "alias", ""},
                      BindCase{"AFolderHoldingAnotherFolder", "other", "", ""}),
    [](const ::testing::TestParamInfo<BindCase>& info) { return std::string(info.param.name); });

// Project A in "<scratch>/top/A/", open as the work database, and an empty
// folder "<scratch>/top/C/" to copy into.
class ProjectPathTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    top_ = scratch_->path() + "top/";
    fs::create_directories(top_ + "C");
    ASSERT_EQ(MarvaneNew::setDefaultProjectTopFolder(top_).code, 0);
    project_.name = "A";
    project_.ProjectFileName = "A.QRTP";
    ASSERT_EQ(project_.create().code, 0);
    ProbeRecordDAO row;
    row.Note = "committed";
    ASSERT_EQ(row.save(0).code, 0);
  }

  ProjectDAO project_;
  std::string top_;
};

ResultMsg openProjectAt(const std::string& folder, const std::string& fileName) {
  ProjectDAO project;
  project.FolderPath = folder;
  project.ProjectFileName = fileName;
  return project.open();
}

ResultMsg backUpProject(const std::string& folder, const std::string& fileName) {
  ProjectDAO project;
  project.FolderPath = folder;
  project.ProjectFileName = fileName;
  return project.backupProjectFile();
}

TEST_F(ProjectPathTest, FileNamesThatArePathsAndNulBytesAreRefusedAndNothingIsWritten) {
  using Run = std::function<ResultMsg(const std::string& folderSuffix, const std::string& fileName)>;
  const struct {
    const char* name;
    const char* refusal;  // the text the refusal starts with
    Run run;
  } operations[] = {
      {"create", "项目无法建立！ ", [&](auto& f, auto& n) { return createProjectAt(top_ + "B" + f, n); }},
      {"open", "项目无法打开！ ", [&](auto& f, auto& n) { return openProjectAt(top_ + "A" + f, n); }},
      {"task create", "任务无法建立！ ", [&](auto& f, auto& n) { return onTask<&TaskDAO::create>(top_ + "A/t" + f, n); }},
      {"task open", "任务无法打开！ ", [&](auto& f, auto& n) { return onTask<&TaskDAO::open>(top_ + "A" + f, n); }},
      {"copy", "复制项目文件失败：目标", [&](auto& f, auto& n) { return project_.copyProjectFolder(top_ + "C" + f, n); }},
      {"backup", "备份项目文件失败：", [&](auto& f, auto& n) { return backUpProject(top_ + "A" + f, n); }},
  };
  // A file name that is a path, or a folder holding a NUL byte.
  const struct {
    std::string folderSuffix, fileName;
  } names[] = {
      {"", "../../x.QRTP"}, {"", "../A.QRTP"}, {"", "sub/x.QRTP"}, {"", "/x.QRTP"},
      {"", "A.QRTP\0.copy.QRTP"s}, {"", "x\0/../../y.QRTP"s}, {"", ".."}, {"", "."},
      {"\0/../.."s, "x.QRTP"}, {"\0"s, "A.QRTP"},
  };
  const std::string work = MarvaneNew::getCurrentWorkDB();
  for (const auto& operation : operations) {
    for (const auto& name : names) {
      SCOPED_TRACE(std::string(operation.name) + " " + visible(name.folderSuffix) + " " + visible(name.fileName));
      const auto before = snapshot(top_);
      const ResultMsg result = operation.run(name.folderSuffix, name.fileName);
      EXPECT_EQ(result.code, 1);
      EXPECT_EQ(result.message.rfind(operation.refusal, 0), 0u) << result.message;
      // A backup first asks for the project extension, which "." and ".." lack.
      const bool extensionRefused = result.message.find("须以.QRTP结尾") != std::string::npos;
      const char* reason = name.folderSuffix.empty() ? "文件名只能是名称" : "文件夹路径不能含空字符";
      EXPECT_TRUE(result.message.find(reason) != std::string::npos ||
                  (extensionRefused && std::string(operation.name) == "backup" && name.fileName.size() < 3))
          << result.message;
      EXPECT_EQ(changes(before, snapshot(top_)), std::vector<std::string>{});
      EXPECT_EQ(MarvaneNew::getCurrentWorkDB(), work);
    }
  }
  EXPECT_FALSE(fs::exists(scratch_->path() + "x.QRTP"));
}

TEST_F(ProjectPathTest, ACopyNeverReplacesADatabaseThisProcessHasOpenNorWritesThroughALink) {
  // Project Q, closed, is copied; A stays the work database.
  ProjectDAO q;
  q.name = "Q";
  q.ProjectFileName = "Q.QRTP";
  ASSERT_EQ(q.create().code, 0);
  ASSERT_EQ(project_.open().code, 0);
  const std::string scratch = scratch_->path();
  StoredFile::write(scratch + "victim.QRTP", "a file behind a link");
  fs::create_symlink(scratch + "victim.QRTP", scratch + "link.QRTP");
  fs::create_hard_link(scratch + "MVNConfig.mvn", scratch + "config-again.mvn");
  const struct {
    std::string folder, fileName;
    const char* reason;
  } targets[] = {
      {scratch, "MVNProjectManage.mvn", "本进程打开的数据库"},
      {scratch, "MVNConfig.mvn", "本进程打开的数据库"},
      {scratch, "config-again.mvn", "本进程打开的数据库"},
      {project_.FolderPath, "A.QRTP", "本进程打开的数据库"},
      {scratch, "link.QRTP", "symbolic link"},
  };
  for (const auto& target : targets) {
    SCOPED_TRACE(target.fileName);
    const auto before = snapshot(scratch);
    const ResultMsg result = q.copyProjectFolder(target.folder, target.fileName);
    EXPECT_EQ(result.code, 1);
    EXPECT_NE(result.message.find(target.reason), std::string::npos) << result.message;
    EXPECT_EQ(changes(before, snapshot(scratch)), std::vector<std::string>{});
  }
  EXPECT_TRUE(fs::is_symlink(scratch + "link.QRTP"));
  // Every database still works.
  ProbeRecordDAO row;
  EXPECT_EQ(row.save(0).code, 0);
  std::list<ProjectOpenedDAO*> registered;
  EXPECT_EQ(ProjectOpenedDAO::FindAll(registered), 0);
  EXPECT_EQ(registered.size(), 2u);
  for (ProjectOpenedDAO* record : registered) delete record;
  EXPECT_EQ(StoredFile::integrity(scratch + "MVNConfig.mvn"), "ok");
}

// Names and paths at the limits: a project, its task, a backup and a copy
// either work from creation to reopening, or are refused before anything
// is made, with a message that names the limit broken.
TEST_F(ProjectPathTest, NamesNearTheLimitsWorkThroughOrAreRefusedUpFrontNamingTheLimit) {
  const std::size_t longestPath = static_cast<std::size_t>(sqlite3_vfs_find(nullptr)->mxPathname);
  const std::string deep = top_ + std::string(200, 'd') + "/" + std::string(200, 'e') + "/" + std::string(100, 'f');
  const struct {
    std::string folder;
    std::size_t fileNameBytes;
    std::string limit;  // in the refusal; "" for names any file system takes
  } cases[] = {
      {top_ + "N", 200, ""},
      {top_ + "N", 220, ""},
      {top_ + "N", 230, std::to_string(NAME_MAX) + " bytes"},
      {top_ + "N", 240, std::to_string(NAME_MAX) + " bytes"},
      {top_ + "N", 255, std::to_string(NAME_MAX) + " bytes"},
      {top_ + "N", 256, std::to_string(NAME_MAX) + " bytes"},
      {top_ + "N", 400, std::to_string(NAME_MAX) + " bytes"},
      {top_ + std::string(NAME_MAX, 'g'), 20, ""},
      {top_ + std::string(NAME_MAX + 1, 'g'), 20, std::to_string(NAME_MAX) + " bytes"},
      {deep, 20, std::to_string(longestPath) + " bytes"},
  };
  for (const auto& c : cases) {
    const std::string fileName = std::string(c.fileNameBytes - 5, 'n') + ".QRTP";
    SCOPED_TRACE(visible(c.folder) + " + " + std::to_string(c.fileNameBytes) + " bytes");
    const auto before = snapshot(top_);
    ProjectDAO project;
    project.name = "N";
    project.FolderPath = c.folder;
    project.ProjectFileName = fileName;
    const ResultMsg created = project.create();
    if (created.code != 0) {
      EXPECT_EQ(created.message.rfind("项目无法建立！ ", 0), 0u) << created.message;
      EXPECT_FALSE(c.limit.empty()) << created.message;
      EXPECT_NE(created.message.find(c.limit), std::string::npos) << created.message;
      EXPECT_EQ(changes(before, snapshot(top_)), std::vector<std::string>{});
      TaskDAO task;
      task.name = "T";
      task.FolderPath = c.folder;
      task.TaskFileName = fileName;
      const ResultMsg refused = task.create();
      EXPECT_EQ(refused.code, 1);
      EXPECT_NE(refused.message.find(c.limit), std::string::npos) << refused.message;
      EXPECT_NE(project_.copyProjectFolder(c.folder, fileName).message.find(c.limit), std::string::npos);
      EXPECT_EQ(changes(before, snapshot(top_)), std::vector<std::string>{});
      continue;
    }
    // Everything that makes names beside the file works.
    ProbeRecordDAO row;
    ASSERT_EQ(row.save(1).code, 0);
    ASSERT_EQ(MarvaneNew::updateCommit().code, 0);
    const ResultMsg backedUp = project.backupProjectFile();
    EXPECT_EQ(backedUp.code, 0) << backedUp.message;
    const std::string copies = top_ + "copies/";
    fs::create_directories(copies);
    const ResultMsg copied = project.copyProjectFolder(copies, fileName);
    EXPECT_EQ(copied.code, 0) << copied.message;
    TaskDAO task;
    task.name = "T";
    task.FolderPath = project.FolderPath + "t";
    task.TaskFileName = std::string(c.fileNameBytes - 5, 't') + ".qrtt";
    const ResultMsg taskCreated = task.create();
    EXPECT_EQ(taskCreated.code, 0) << taskCreated.message;
    ASSERT_EQ(project.open().code, 0);
    std::list<ProbeRecordDAO*> rows;
    ProbeRecordDAO::FindAll(rows);
    EXPECT_EQ(rows.size(), 1u);
    for (ProbeRecordDAO* stored : rows) delete stored;
    ASSERT_EQ(MarvaneNew::setCurrentWorkDB(copies + fileName, 1).code, 0);
    ASSERT_EQ(project_.open().code, 0);
    fs::remove_all(copies);
    fs::remove_all(project.FolderPath);
  }
}

}  // namespace
}  // namespace MarvaneSpace
