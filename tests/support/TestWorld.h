#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MVNService/PlatformTypes.h"
#include "StoredFile.h"
#include "core/DAO.h"
#include "core/MarvaneNew.h"

namespace MarvaneSpace {

class ProjectDAO;

// A scratch folder that is the current directory for the test's lifetime.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::string& path() const { return path_; }  // ends with "/"

 private:
  std::string path_;
  std::string previous_;
};

// Collects every log line written while it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  bool contains(const std::string& text) const;
  std::size_t count(const std::string& text) const;
  const std::vector<std::string>& lines() const { return lines_; }
  void clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
};

// While it lives, no file of this process grows past `bytes`: a write
// beyond fails as on a full disk (EFBIG, the signal ignored).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(std::size_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  unsigned long long previous_;
  void (*previousHandler_)(int);
};

// A record of the class `className` names, made by the class's mapper from
// the row of a new record once `change` has edited it; the factory must
// know the class.
std::unique_ptr<DAO> recordFromRow(const std::string& className, const std::function<void(ITableData&)>& change);

// The world most tests need: a scratch folder with a configuration database
// built from every declared table, the facade started on it, and a helper to
// create work files.
class TestWorld : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Creates a new file of `model` (at its newest version) in the scratch
  // folder and returns its path.
  std::string createModelFile(const std::string& fileName, const std::string& model = "M_ProjectData");
  // Creates a project-data file and makes it the work database.
  std::string openNewWorkFile(const std::string& fileName = "work.QRTP");
  // Creates the project `name` ("<name>.QRTP") in "<scratch>/<name>/",
  // the scratch folder being the default top folder; it is then the work database.
  void createProject(ProjectDAO& project, const std::string& name);

  std::unique_ptr<ScratchFolder> scratch_;
  std::unique_ptr<LogCapture> log_;
  std::string configPath_;
  std::unique_ptr<MarvaneNew> facade_;
};

// The world with a new project-data file open as the work database, and its
// committed rows read over a connection of their own.
class WorkFileWorld : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    workPath_ = openNewWorkFile();
  }

  std::vector<std::string> stored(const std::string& sql) const { return StoredFile::rows(workPath_, sql); }

  std::string workPath_;
};

}  // namespace MarvaneSpace
