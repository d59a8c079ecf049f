/*
 * Runs the file, folder and disk helpers against real files under the system's temporary folder. A
 * shared fixture gives each test an empty folder of its own, and three aliases of it serve as the
 * suite names. A test builds files, folders and links there, calls a helper, then checks both the
 * returned value and what is on disk. Expected paths are plain text built from `base`, so they
 * match only because SetUp makes that text canonical first.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "MVNService/DiskHelper.h"
#include "MVNService/FileHelper.h"
#include "MVNService/FolderHelper.h"

namespace fs = std::filesystem;
using MarvaneSpace::DiskHelper;
using MarvaneSpace::FileHelper;
using MarvaneSpace::FolderHelper;

namespace {

// A fresh folder per test; `base` is its canonical text without a trailing "/".
class ScratchFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id separates runs going on at the same time; the suite and test names separate
    // tests within one run.
    root_ = fs::temp_directory_path() / ("mvn_fs_" + std::to_string(::getpid()) + "_" +
                                         info->test_suite_name() + "_" + info->name());
    // Clears what a run with the same process id may have left, so the folder really starts empty.
    fs::remove_all(root_);
    fs::create_directories(root_);
    // canonical() needs an existing folder, so this follows the creation. If the temporary folder
    // is itself reached through a link, the unresolved text would not match the resolved paths the
    // helpers return.
    base = fs::canonical(root_).string();
  }
  void TearDown() override {
    // The overload with an error code does not throw, so a failed clean-up does not fail the test.
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  static void writeFile(const fs::path& path, const std::string& content) {
    // The unnamed stream is destroyed at the end of the statement, which closes the file, so the
    // next line of a test already finds the content on disk.
    std::ofstream(path, std::ios::binary) << content;
  }
  static std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Takes its own copy because the helper rewrites its argument in place.
  static std::string normalized(std::string path) {
    FolderHelper::folderPathStrNormalize(path);
    return path;
  }

  std::string base;

 private:
  fs::path root_;
};

using FileHelperTest = ScratchFolder;
using FolderHelperTest = ScratchFolder;
using DiskHelperTest = ScratchFolder;

TEST_F(FileHelperTest, ExistsOnlyForFiles) {
  writeFile(base + "/f.txt", "x");
  EXPECT_TRUE(FileHelper::isFileExists(base + "/f.txt"));
  EXPECT_FALSE(FileHelper::isFileExists(base));
  EXPECT_FALSE(FileHelper::isFileExists(base + "/missing"));
  EXPECT_FALSE(FileHelper::isFileExists(""));
}

TEST_F(FileHelperTest, CopyReplacesTargetAndReportsFailures) {
  writeFile(base + "/src", "new");
  // Longer than the new content on purpose: a copy that overwrote without truncating would leave
  // "newolder and longer content".
  writeFile(base + "/dst", "an older and longer content");
  EXPECT_EQ(FileHelper::copyFile(base + "/src", base + "/dst"), 0);
  EXPECT_EQ(readFile(base + "/dst"), "new");
  EXPECT_EQ(FileHelper::copyFile(base + "/src", base + "/fresh"), 0);
  EXPECT_EQ(readFile(base + "/fresh"), "new");
  EXPECT_EQ(readFile(base + "/src"), "new");

  // A missing source must fail before the target is created, so no empty file may be left behind.
  EXPECT_NE(FileHelper::copyFile(base + "/missing", base + "/other"), 0);
  EXPECT_FALSE(fs::exists(base + "/other"));
  EXPECT_NE(FileHelper::copyFile(base + "/src", base + "/no/such/folder/dst"), 0);
  EXPECT_NE(FileHelper::copyFile(base, base + "/folderCopy"), 0);
  fs::create_directory(base + "/aFolder");
  // An existing folder as target is an error; the file is not copied into it.
  EXPECT_NE(FileHelper::copyFile(base + "/src", base + "/aFolder"), 0);
}

TEST_F(FileHelperTest, DeleteRemovesFilesOnly) {
  writeFile(base + "/f", "x");
  EXPECT_EQ(FileHelper::delFile(base + "/f"), 0);
  EXPECT_FALSE(fs::exists(base + "/f"));
  EXPECT_NE(FileHelper::delFile(base + "/f"), 0);
  // An empty folder is the telling case, since the standard remove functions would delete it as
  // readily as a file.
  fs::create_directory(base + "/empty");
  EXPECT_NE(FileHelper::delFile(base + "/empty"), 0);
  EXPECT_TRUE(fs::is_directory(base + "/empty"));
}

TEST_F(FolderHelperTest, NormalisesEveryFormOfOneFolder) {
  fs::create_directories(base + "/a/b");
  // The link resolves to its target, so both "/link" and "/link/" must come out as "/a/".
  fs::create_directory_symlink(base + "/a", base + "/link");
  const std::string expected = base + "/a/";
  for (const std::string& form :
       {base + "/a/", base + "/a", base + "//a/./b/..", base + "/a//", base + "/a/b/../",
        "  " + base + "/a \t", base + "/link", base + "/link/"}) {
    EXPECT_EQ(normalized(form), expected) << form;
  }

  // A folder not created yet is normalised lexically.
  EXPECT_EQ(normalized(base + "/a/missing/./x/../"), base + "/a/missing/");

  // The current folder belongs to the whole process, so it is put back before the results are
  // checked and before other tests run.
  const fs::path previous = fs::current_path();
  fs::current_path(base);
  const std::string relative = normalized("a");
  const std::string dotted = normalized("./a/b/..");
  fs::current_path(previous);
  EXPECT_EQ(relative, expected);
  EXPECT_EQ(dotted, expected);

  // The root already ends in its slash and must not gain a second one, while blank text stays
  // empty instead of turning into the root or the current folder.
  EXPECT_EQ(normalized("/"), "/");
  EXPECT_EQ(normalized(""), "");
  EXPECT_EQ(normalized(" \t\n"), "");
}

TEST_F(FolderHelperTest, NormalisingTwiceChangesNothing) {
  fs::create_directories(base + "/a");
  for (const std::string& form : {base + "/a", base + "/./a//", base + "/none/../none2/x", std::string("/")}) {
    const std::string once = normalized(form);
    EXPECT_EQ(normalized(once), once) << form;
    // Must stop the test here on empty text, because back() on an empty string is undefined.
    ASSERT_GE(once.size(), 1u);
    EXPECT_EQ(once.back(), '/');
    // Exactly one slash at the end: only the root, of length 1, has no character before it to look
    // at.
    EXPECT_TRUE(once.size() == 1 || once[once.size() - 2] != '/') << once;
  }
}

TEST_F(FolderHelperTest, CreateReportsWhatHappened) {
  // The result tells three cases apart: 0 for created, 1 for already there, -1 for failed. Missing
  // parents are created on the way.
  EXPECT_EQ(FolderHelper::createDirFolder(base + "/x/y/z"), 0);
  EXPECT_TRUE(fs::is_directory(base + "/x/y/z"));
  EXPECT_EQ(FolderHelper::createDirFolder(base + "/x/y/z"), 1);
  EXPECT_EQ(FolderHelper::createDirFolder(base + "/x/y/z/"), 1);
  EXPECT_EQ(FolderHelper::createDirFolder(base + "/p/q/"), 0);
  EXPECT_TRUE(fs::is_directory(base + "/p/q"));

  writeFile(base + "/file", "x");
  // A plain file blocks the path both as its last part and as a parent.
  EXPECT_EQ(FolderHelper::createDirFolder(base + "/file"), -1);
  EXPECT_EQ(FolderHelper::createDirFolder(base + "/file/sub"), -1);
  EXPECT_EQ(FolderHelper::createDirFolder(""), -1);

  EXPECT_TRUE(FolderHelper::FolderExists(base + "/x/y"));
  EXPECT_FALSE(FolderHelper::FolderExists(base + "/file"));
  EXPECT_FALSE(FolderHelper::FolderExists(base + "/nothing"));
}

TEST_F(FolderHelperTest, DeleteRemovesTreeButNotThroughLinks) {
  fs::create_directories(base + "/t/u/v");
  writeFile(base + "/t/u/v/f", "x");
  writeFile(base + "/t/g", "x");
  std::string tree = base + "/t/";
  EXPECT_EQ(FolderHelper::DelDir(tree), 0);
  EXPECT_FALSE(fs::exists(base + "/t"));
  EXPECT_NE(FolderHelper::DelDir(tree), 0);

  writeFile(base + "/plain", "x");
  std::string file = base + "/plain";
  EXPECT_NE(FolderHelper::DelDir(file), 0);
  EXPECT_TRUE(fs::exists(base + "/plain"));

  fs::create_directories(base + "/kept");
  writeFile(base + "/kept/f", "x");
  // With a trailing slash the system resolves a link to its target, so both spellings are tried:
  // the link must go, and the folder behind it must keep its file.
  for (std::string alias : {base + "/alias/", base + "/alias"}) {
    fs::remove(base + "/alias");
    fs::create_directory_symlink(base + "/kept", base + "/alias");
    EXPECT_EQ(FolderHelper::DelDir(alias), 0) << alias;
    // symlink_status looks at the link itself; a plain exists() would follow it and call a
    // dangling link absent.
    EXPECT_FALSE(fs::exists(fs::symlink_status(base + "/alias"))) << alias;
    EXPECT_TRUE(fs::exists(base + "/kept/f")) << alias;
  }
}

TEST_F(FolderHelperTest, ListsFilesDirectlyInFolderSorted) {
  // Created out of order. The expected order is by byte value, so "B" comes before "a.txt".
  for (const char* name : {"c.dat", "a.txt", "B", "b"}) writeFile(base + "/" + name, "x");
  fs::create_directories(base + "/sub");
  writeFile(base + "/sub/inner.txt", "x");
  EXPECT_EQ(FolderHelper::FilesInFolder(base),
            (std::vector<std::string>{"B", "a.txt", "b", "c.dat"}));
  EXPECT_EQ(FolderHelper::FilesInFolder(base + "/sub/"), std::vector<std::string>{"inner.txt"});
  EXPECT_TRUE(FolderHelper::FilesInFolder(base + "/missing").empty());
  EXPECT_TRUE(FolderHelper::FilesInFolder(base + "/sub/inner.txt").empty());
}

TEST_F(FolderHelperTest, ListsSubFoldersAtEveryDepthWithoutFollowingLinks) {
  fs::create_directories(base + "/r/b/x/deep");
  fs::create_directories(base + "/r/a");
  fs::create_directories(base + "/r/c");
  writeFile(base + "/r/b/file", "x");
  fs::create_directory_symlink(base + "/r/b", base + "/r/link");

  // The entry already present shows that results are appended and the list is not cleared.
  std::vector<std::string> paths{"kept"};
  FolderHelper::SubFolderPathsR(base + "//r/./", paths);
  const std::string r = base + "/r/";
  // Each parent comes before its children, and siblings are in name order. The plain file is
  // absent, and so is the link, although it points to a folder with children.
  EXPECT_EQ(paths, (std::vector<std::string>{"kept", r + "a/", r + "b/", r + "b/x/",
                                             r + "b/x/deep/", r + "c/"}));

  std::vector<std::string> none;
  FolderHelper::SubFolderPathsR(base + "/r/c", none);
  FolderHelper::SubFolderPathsR(base + "/missing", none);
  EXPECT_TRUE(none.empty());
}

TEST_F(DiskHelperTest, MeasuresNearestExistingParent) {
  // Three levels are missing, so the measurement has to climb to `base`, and it must not create
  // anything on the way.
  const std::string future = base + "/not/yet/made";
  const auto result = DiskHelper::isDiskEnough(future, 1.0);
  EXPECT_EQ(result.code, 0) << result.message;
  EXPECT_FALSE(fs::exists(base + "/not"));
  EXPECT_EQ(DiskHelper::isDiskEnough(base, 0.0).code, 0);
}

TEST_F(DiskHelperTest, RefusesWhatNoDiskHolds) {
  const auto result = DiskHelper::isDiskEnough(base + "/later", 1e18);
  EXPECT_NE(result.code, 0);
  EXPECT_NE(result.message.find("KiB"), std::string::npos) << result.message;
  EXPECT_NE(DiskHelper::isDiskEnough("", 1.0).code, 0);
}

}  // namespace
