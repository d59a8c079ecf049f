// Foreign and damaged files given to every operation that opens a database:
// a clear error, no crash, and nothing created beside them or written into them.

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>

#include "ProbeRecord.h"
#include "StoredFile.h"
#include "TestWorld.h"
#include "workspace/ProjectDAO.h"

namespace MarvaneSpace {
namespace {

namespace fs = std::filesystem;

// What a damage leaves at `path`, made from the bytes of a good project file.
struct Damage {
  const char* name;
  std::function<void(const std::string& path, const std::string& good)> make;
};

std::string garbage(std::size_t size) {
  std::string bytes(size, '\0');
  std::uint32_t seed = 2463534242u;
  for (char& byte : bytes) {
    seed ^= seed << 13;
    seed ^= seed >> 17;
    seed ^= seed << 5;
    byte = static_cast<char>(seed & 0xFF);
  }
  return bytes;
}

constexpr std::size_t kPageSize = 4096;

const Damage kDamages[] = {
    {"TextFile", [](const std::string& path, const std::string&) {
       StoredFile::write(path, "ship,frame,weight\n1,2,3\n");
     }},
    {"EmptyFile", [](const std::string& path, const std::string&) { StoredFile::write(path, ""); }},
    {"TruncatedDatabase", [](const std::string& path, const std::string& good) {
       StoredFile::write(path, good.substr(0, good.size() / 2 + 100));
     }},
    // The schema stays intact; the last pages, rows of the last table written, become noise.
    {"GarbagePages", [](const std::string& path, const std::string& good) {
       const std::size_t from = good.size() - 3 * kPageSize;
       StoredFile::write(path, good.substr(0, from) + garbage(good.size() - from));
     }},
    {"ForeignDatabase", [](const std::string& path, const std::string&) {
       sqlite3* db = nullptr;
       sqlite3_open(path.c_str(), &db);
       sqlite3_exec(db, "CREATE TABLE cargo (weight REAL); INSERT INTO cargo VALUES (1.5)", nullptr, nullptr, nullptr);
       sqlite3_close(db);
     }},
    {"Directory", [](const std::string& path, const std::string&) { fs::create_directory(path); }},
    {"NoReadPermission", [](const std::string& path, const std::string& good) {
       StoredFile::write(path, good);
       chmod(path.c_str(), 0);
     }},
    {"NoWritePermission", [](const std::string& path, const std::string& good) {
       StoredFile::write(path, good);
       chmod(path.c_str(), S_IRUSR);
     }},
};

// An entry point that opens a database file; it must refuse the damaged one.
struct Opener {
  const char* name;
  std::function<ResultMsg(const std::string& path)> open;
};

const Opener kOpeners[] = {
    {"setCurrentWorkDB", [](const std::string& path) { return MarvaneNew::setCurrentWorkDB(path, 1); }},
    {"setCurrMVNConfigDB", [](const std::string& path) { return MarvaneNew::setCurrMVNConfigDB(path); }},
    {"CheckWorkDBVersionType", [](const std::string& path) {
       int versionType = 42;
       ResultMsg result = MarvaneNew::CheckWorkDBVersionType(path, versionType);
       if (versionType != 42) result.message += " [versionType written on failure]";
       return result;
     }},
    {"ProjectOpen", [](const std::string& path) {
       ProjectDAO project;
       project.FolderPath = fs::path(path).parent_path().string();
       project.ProjectFileName = fs::path(path).filename().string();
       return project.open();
     }},
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }
void PrintTo(const Opener& opener, std::ostream* out) { *out << opener.name; }

// Names, sizes and bytes of everything in a folder.
std::set<std::string> folderContent(const std::string& folder) {
  std::set<std::string> content;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    std::error_code ec;
    content.insert(entry.path().string() + " " +
                   (entry.is_regular_file(ec) ? StoredFile::bytes(entry.path()) : std::string("(folder)")));
  }
  return content;
}

// Whether the permission bits of a file stop this process.
bool permissionsHold(const std::string& path, int accessMode) {
  const int fd = ::open(path.c_str(), accessMode);
  if (fd >= 0) close(fd);
  return fd < 0;
}

// Permission bits do not stop root. Run as root, the calls of a permission
// case take the file-system identity of an unprivileged user, to whom the
// scratch folder is given, so that the bits apply as they would for a user.
// The identity is the calling thread's, which is where SQLite opens files.
class UnprivilegedFiles {
 public:
  explicit UnprivilegedFiles(const std::string& folder) {
    if (geteuid() != 0) return;
    constexpr uid_t kNobody = 65534;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (lchown(entry.path().c_str(), kNobody, kNobody) != 0) return;
    }
    if (lchown(folder.c_str(), kNobody, kNobody) != 0) return;
    setfsgid(kNobody);
    setfsuid(kNobody);
    active_ = true;
  }
  ~UnprivilegedFiles() {
    if (!active_) return;
    setfsuid(0);
    setfsgid(0);
  }
  UnprivilegedFiles(const UnprivilegedFiles&) = delete;
  UnprivilegedFiles& operator=(const UnprivilegedFiles&) = delete;

 private:
  bool active_ = false;
};

class DamagedFileTest : public TestWorld, public ::testing::WithParamInterface<std::tuple<Damage, Opener>> {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    goodPath_ = openNewWorkFile("good.QRTP");
    for (int i = 0; i < 200; ++i) {
      ProbeRecordDAO record;
      record.Note = std::string(100, static_cast<char>('a' + i % 26));
      ASSERT_EQ(record.save(1).code, 0);
    }
    ASSERT_EQ(MarvaneNew::updateCommit().code, 0);
    MarvaneNew::setCurrentWorkDB("", 0);
    fs::create_directory("damaged");
    damagedPath_ = scratch_->path() + "damaged/project.QRTP";
  }

  std::string goodPath_;
  std::string damagedPath_;
};

TEST_P(DamagedFileTest, IsRefusedClearlyAndLeftAsItWas) {
  const Damage& damage = std::get<0>(GetParam());
  const Opener& opener = std::get<1>(GetParam());
  damage.make(damagedPath_, StoredFile::bytes(goodPath_));
  const std::set<std::string> before = folderContent(scratch_->path() + "damaged");
  ResultMsg result;
  {
    const std::string name = damage.name;
    std::optional<UnprivilegedFiles> unprivileged;
    if (name == "NoReadPermission" || name == "NoWritePermission") {
      unprivileged.emplace(scratch_->path());
      if (!permissionsHold(damagedPath_, name == "NoReadPermission" ? O_RDONLY : O_WRONLY)) {
        GTEST_SKIP() << "permission bits do not stop this process";
      }
    }
    result = opener.open(damagedPath_);
  }
  EXPECT_NE(result.code, 0);
  EXPECT_NE(result.message, "");
  EXPECT_EQ(result.message.find("[versionType written on failure]"), std::string::npos);
  EXPECT_EQ(folderContent(scratch_->path() + "damaged"), before);

  // The facade goes on working with good files.
  ASSERT_EQ(MarvaneNew::setCurrMVNConfigDB(configPath_).code, 0);
  ASSERT_EQ(MarvaneNew::setCurrentWorkDB(goodPath_, 1).code, 0);
  ProbeRecordDAO record;
  EXPECT_EQ(record.save(0).code, 0);
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<Damage, Opener>>& info) {
  return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFileTest,
                         ::testing::Combine(::testing::ValuesIn(kDamages), ::testing::ValuesIn(kOpeners)), caseName);

}  // namespace
}  // namespace MarvaneSpace
