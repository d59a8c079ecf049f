/*
 * Sets up and takes down what a test runs in: a private current directory, captured log lines, a
 * file size limit, and a facade over a newly written configuration database. The guard classes
 * change process-wide state in their constructors and put it back in their destructors, so their
 * lifetimes must nest. TestWorld owns the guards it needs and builds model files and projects
 * inside the scratch folder.
 */
#include "TestWorld.h"

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "ConfigModels.h"
#include "MVNService/InstanceDataManager.h"
#include "MVNService/LogManager.h"
#include "MVNService/MVNService.h"
#include "MVNService/MVNSession.h"
#include "MVNService/MetaDataManager.h"
#include "workspace/ProjectDAO.h"
#include "core/Mapper.h"

namespace MarvaneSpace {

ScratchFolder::ScratchFolder() {
  static std::atomic<int> counter{0};
  // The process id separates test programs running at once, the counter the folders of one
  // program: process 4321 gets "mvn-test-4321-0", then "mvn-test-4321-1".
  std::filesystem::path base = std::filesystem::temp_directory_path() /
                               ("mvn-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  // Process ids are reused, so an aborted run may have left a folder of this name.
  std::filesystem::remove_all(base);
  std::filesystem::create_directories(base);
  // canonical() needs an existing path, so it follows the creation.
  path_ = std::filesystem::canonical(base).string() + "/";
  previous_ = std::filesystem::current_path().string();
  std::filesystem::current_path(path_);
}

ScratchFolder::~ScratchFolder() {
  // The error_code overloads keep a failed cleanup from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::current_path(previous_, ec);
  std::filesystem::remove_all(path_, ec);
}

LogCapture::LogCapture() {
  MVNService::GetLogger()->setLogFilePath("");
  MVNService::GetLogger()->setLineObserver([this](const std::string& line) { lines_.push_back(line); });
}

// The observer holds `this`, so it must be gone before lines_ is.
LogCapture::~LogCapture() { MVNService::GetLogger()->setLineObserver(nullptr); }

bool LogCapture::contains(const std::string& text) const { return count(text) > 0; }

std::size_t LogCapture::count(const std::string& text) const {
  std::size_t n = 0;
  // Counts lines, not occurrences: a line holding the text twice adds one.
  for (const std::string& line : lines_) n += line.find(text) != std::string::npos;
  return n;
}

FileSizeLimit::FileSizeLimit(std::size_t bytes) {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  previous_ = limit.rlim_cur;
  previousHandler_ = signal(SIGXFSZ, SIG_IGN);
  // Only the soft limit is lowered; the hard one stays, so the destructor may raise it again.
  limit.rlim_cur = bytes;
  EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

FileSizeLimit::~FileSizeLimit() {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = static_cast<rlim_t>(previous_);
  setrlimit(RLIMIT_FSIZE, &limit);
  // Restored after the limit, so that no write can meet the old handler while the small limit
  // still holds.
  signal(SIGXFSZ, previousHandler_);
}

std::unique_ptr<DAO> recordFromRow(const std::string& className, const std::function<void(ITableData&)>& change) {
  DAO* made = nullptr;
  EXPECT_EQ(DAO::CreateInstancePtr(className, made).code, 0);
  std::unique_ptr<DAO> prototype(made);
  if (!prototype) {
    ADD_FAILURE() << "the factory does not know " << className;
    return nullptr;
  }
  std::unique_ptr<Mapper> mapper(prototype->createMapper());
  ITableData row;
  mapper->toTableData(row, prototype.get());
  change(row);
  return std::unique_ptr<DAO>(mapper->fromTableData(row));
}

void TestWorld::SetUp() {
  scratch_ = std::make_unique<ScratchFolder>();
  log_ = std::make_unique<LogCapture>();
  configPath_ = scratch_->path() + "MVNConfig.mvn";
  ASSERT_EQ(writeConfigDatabase(configPath_).code, 0);
  facade_ = std::make_unique<MarvaneNew>(configPath_);
}

void TestWorld::TearDown() {
  // The reverse of SetUp: the facade's last log lines still reach the capture, and its files are
  // removed only after it is gone.
  facade_.reset();
  log_.reset();
  scratch_.reset();
}

std::string TestWorld::createModelFile(const std::string& fileName, const std::string& model) {
  const std::string path = scratch_->path() + fileName;
  MetaDataManager* meta = MarvaneNew::getCurrMVNConfigMDM();
  EXPECT_NE(meta, nullptr);
  // The path is returned even on failure; the test is already marked failed and goes on.
  if (!meta) return path;
  int version = 0;
  EXPECT_EQ(meta->getCurrMaxVersionNoFromDB(version, model).code, 0);
  InstanceDataManager* creator = nullptr;
  meta->getPSession()->createInstanceDataManager(creator, 0);
  IEntityModel entity;
  entity.modelName = model;
  entity.versionNo = version;
  entity.filePath = path;
  MVNSession* session = nullptr;
  const ResultMsg created = creator->createEntityModelInstance_Create(entity, session, 1);
  EXPECT_EQ(created.code, 0) << created.message;
  delete session;
  delete creator;
  return path;
}

std::string TestWorld::openNewWorkFile(const std::string& fileName) {
  const std::string path = createModelFile(fileName);
  const ResultMsg opened = MarvaneNew::setCurrentWorkDB(path, 1);
  EXPECT_EQ(opened.code, 0) << opened.message;
  return path;
}

void TestWorld::createProject(ProjectDAO& project, const std::string& name) {
  // Must precede create(), which places the project under this folder. A failed ASSERT leaves only
  // this helper, not the calling test.
  ASSERT_EQ(MarvaneNew::setDefaultProjectTopFolder(scratch_->path()).code, 0);
  project.name = name;
  project.ProjectFileName = name + ".QRTP";
  const ResultMsg created = project.create();
  ASSERT_EQ(created.code, 0) << created.message;
}

}  // namespace MarvaneSpace
