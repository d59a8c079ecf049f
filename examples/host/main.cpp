// An example host: writes a configuration database with the configuration
// tool, starts the library on it and walks a project through its life,
// printing each step and its outcome. Exits with 1 when a step failed.

#include <iconv.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <list>
#include <string>
#include <vector>

#include "MVNService/FolderHelper.h"
#include "core/DAO.h"
#include "core/MarvaneNew.h"
#include "reference/S_MaterialDataDAO.h"
#include "reference/S_ProfileDataDAO.h"
#include "reference/T_NavAreaDAO.h"
#include "rulecheck/Csr_PsmBuckleDAO.h"
#include "rulecheck/Csr_Tank_Sloshing_SectionDAO.h"
#include "rulecheck/Csr_Tools_HoriStringerDAO.h"
#include "rulecheck/Csr_Tools_PillarDAO.h"
#include "section2d/D2_MaxNumberInfoDAO.h"
#include "section2d/D2_SectionDAO.h"
#include "workspace/BlobTestDAO.h"
#include "workspace/ProjectDAO.h"
#include "workspace/TaskDAO.h"

extern char** environ;

namespace {

using namespace MarvaneSpace;

// Raised by step alone and read at the end of main, where a value above zero becomes exit code 1.
int failedSteps = 0;

// The library's messages are GBK bytes; the terminal reads UTF-8.
std::string readable(const std::string& gbk) {
  iconv_t converter = iconv_open("UTF-8", "GBK");
  // Without a converter the bytes are returned unconverted, so a message is still printed, if
  // perhaps garbled.
  if (converter == reinterpret_cast<iconv_t>(-1)) return gbk;
  // A two-byte GBK character needs at most three bytes in UTF-8 and an ASCII byte stays one, so
  // twice the input is enough: ten bytes holding five characters become at most 15, and the buffer
  // has 24.
  std::string utf8(gbk.size() * 2 + 4, '\0');
  char* in = const_cast<char*>(gbk.data());
  char* out = utf8.data();
  std::size_t inLeft = gbk.size(), outLeft = utf8.size();
  // iconv moves both pointers and counts the two remainders down as it works. It returns -1 for an
  // invalid or cut-off sequence, and the original text is then used instead of a half-converted
  // one.
  const bool converted = iconv(converter, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
  iconv_close(converter);
  if (!converted) return gbk;
  // outLeft is now the unused tail; cutting it off leaves just the converted bytes.
  utf8.resize(utf8.size() - outLeft);
  return utf8;
}

// Prints one outcome line and counts a failure without stopping the run. The return value is true
// for code 0, so a caller can guard the use of results that only a successful call fills in.
bool step(const std::string& what, const ResultMsg& result) {
  std::printf("%-52s code %d%s%s\n", what.c_str(), result.code, result.message.empty() ? "" : "  ",
              readable(result.message).c_str());
  if (result.code != 0) ++failedSteps;
  return result.code == 0;
}

// Runs the configuration tool that ships beside the library.
int runConfigTool(const std::string& binFolder, const std::string& configPath) {
  const std::string tool = binFolder + "/mvnconfig";
  // posix_spawn wants an array of non-const pointers that ends in null, hence the casts. The
  // pointers lead into tool and configPath, which both live until the child has ended.
  char* argv[] = {const_cast<char*>(tool.c_str()), const_cast<char*>(configPath.c_str()), nullptr};
  pid_t child = 0;
  // The return value is an error number, with 0 for success. The path is used as given, without a
  // search through PATH.
  if (posix_spawn(&child, tool.c_str(), nullptr, nullptr, argv, environ) != 0) return -1;
  int status = 0;
  // Waiting here means the tool has finished before main opens the database it writes. A tool
  // ended by a signal has no exit status and is reported as -1, the same as one that could not be
  // started.
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void storeAndReadRecords() {
  BlobTestDAO first;
  first.IntData = 42;
  // With flag 0 the row is stored at once, so first.id can be printed next and used for the search
  // by id further down.
  step("save a record at once", first.save(0));
  std::printf("  its id: %d\n", first.id);

  double loads[] = {1.5, 2.25, 3.125};
  char remark[] = "hatch coaming";
  step("write its double blob", first.saveDoublePrtData(loads, 3));
  // sizeof counts the terminating zero as well: 13 characters and the zero make 14 bytes.
  step("write its character blob", first.saveBlobCharPrtData(remark, static_cast<int>(sizeof remark)));
  step("commit the blobs", MarvaneNew::updateCommit());
  double* readLoads = nullptr;
  char* readRemark = nullptr;
  int count = 0;
  if (step("read the double blob back", first.getDoublePrtData(readLoads, count))) {
    for (int i = 0; i < count; ++i) std::printf("  load[%d] = %g\n", i, readLoads[i]);
  }
  if (step("read the character blob back", first.getBlobCharPrtData(readRemark, count)) && readRemark) {
    // The precision limits the output to count bytes, so the text need not end in a zero.
    std::printf("  remark: %.*s\n", count, readRemark);
  }

  std::vector<BlobTestDAO> batch(3);
  for (std::size_t i = 0; i < batch.size(); ++i) {
    batch[i].IntData = 100 + static_cast<int>(i);
    // Flag 1 leaves the save pending until updateCommit, so the record does not learn its id here;
    // the line printed after the loop shows this.
    batch[i].save(1);
  }
  std::printf("  three saves deferred, ids still %d %d %d\n", batch[0].id, batch[1].id, batch[2].id);
  const ResultMsg committed = MarvaneNew::updateCommit();
  step("commit the deferred saves with updateCommit", committed);
  // The commit message carries the ids of the new rows, and they are paired with the records by
  // position. This relies on the ids coming in the order of the saves and on no other save being
  // pending, which is why the blobs were committed before the batch. The second loop condition
  // covers a message with fewer ids than records.
  const std::vector<int> ids = DAO::returnMsgToVId(committed.message);
  for (std::size_t i = 0; i < batch.size() && i < ids.size(); ++i) batch[i].id = ids[i];
  std::printf("  ids from the commit message: %s\n", committed.message.c_str());

  // Starts as null because a search can succeed without finding a record and then leaves the
  // pointer alone; the delete below is harmless in that case.
  BlobTestDAO* found = nullptr;
  if (step("find the first record by id", BlobTestDAO::FindByID(first.id, found)) && found) {
    std::printf("  id %d  IntData %d\n", found->id, found->IntData);
  }
  delete found;
  // The finder fills the list with heap records that now belong to the caller, so each is deleted
  // once it has been printed.
  std::list<BlobTestDAO*> all;
  step("find all records", BlobTestDAO::FindAll(all));
  for (BlobTestDAO* record : all) {
    std::printf("  id %d  IntData %d\n", record->id, record->IntData);
    delete record;
  }
}

// Rule-check records of two tanks: deferred saves, ids from the commit, a keyed read.
void storeSloshingSections() {
  std::vector<Csr_Tank_Sloshing_SectionDAO> sections(4);
  for (std::size_t i = 0; i < sections.size(); ++i) {
    // Sections 0 and 1 go to tank 11, sections 2 and 3 to tank 12. The search below should
    // therefore list frames 42 and 43, with offsets 2.5 and 3.75.
    sections[i].TankID = i < 2 ? 11 : 12;
    sections[i].Frame = 40 + static_cast<int>(i);
    sections[i].OffsetX = 1.25 * static_cast<double>(i);
    sections[i].save(1);
  }
  const ResultMsg committed = MarvaneNew::updateCommit();
  step("commit four sloshing sections of tanks 11 and 12", committed);
  const std::vector<int> ids = DAO::returnMsgToVId(committed.message);
  for (std::size_t i = 0; i < sections.size() && i < ids.size(); ++i) sections[i].id = ids[i];
  std::list<Csr_Tank_Sloshing_SectionDAO*> ofTank;
  step("find the sections of tank 12", Csr_Tank_Sloshing_SectionDAO::FindByTankID(12, ofTank));
  for (Csr_Tank_Sloshing_SectionDAO* section : ofTank) {
    std::printf("  id %d  frame %d  offset %g\n", section->id, section->Frame, section->OffsetX);
    delete section;
  }
}

// Dictionaries and libraries live in the configuration database; saved with
// commit flag 0 they are there for every later start-up.
void fillReferenceData() {
  T_NavAreaDAO area;
  area._code = 1;
  area._eName = "Unrestricted";
  step("save a navigation area", area.save(0));
  S_MaterialDataDAO steel;
  steel.name = "AH36";
  steel._yieldStrength = 355;
  step("save a material to the library", steel.save(0));
  // Two of the three profiles share the type HP, so the search by type in readReferenceData has
  // both matches to find and a profile to leave out.
  for (const char* type : {"HP", "HP", "L"}) {
    S_ProfileDataDAO profile;
    profile.name = std::string(type) + " profile";
    profile._type = type;
    step("save a profile to the library", profile.save(0));
  }
}

void readReferenceData() {
  std::list<T_NavAreaDAO*> areas;
  step("read the navigation areas after the restart", T_NavAreaDAO::FindAll(areas));
  for (T_NavAreaDAO* area : areas) {
    std::printf("  code %d  %s\n", area->_code, area->_eName.c_str());
    delete area;
  }
  std::list<S_MaterialDataDAO*> materials;
  step("read the material library", S_MaterialDataDAO::FindAll(materials));
  for (S_MaterialDataDAO* material : materials) {
    std::printf("  %s  yield strength %g\n", material->name.c_str(), material->_yieldStrength);
    delete material;
  }
  std::list<S_ProfileDataDAO*> profiles;
  step("find the profiles of type HP", S_ProfileDataDAO::FindByType("HP", profiles));
  std::printf("  %zu found\n", profiles.size());
  for (S_ProfileDataDAO* profile : profiles) delete profile;
}

// A 2D section that owns rule-check records: added in one batch each, with
// the ids of their rows given back, and listed through the section.
void storeSectionWithChildren() {
  D2_SectionDAO section;
  section.name = "Frame 120";
  section.frameNO = 120;
  section.xpos = 86.4;
  // The section is stored before any child is added, because the children refer to it by its id.
  step("store the 2D section Frame 120 with its geometry ids", section.saveGeometryIDs({101, 102, 103}));
  std::printf("  its id: %d  geometry ids: %s\n", section.id, section.geometryIDs.c_str());

  Csr_Tools_PillarDAO portPillar, starboardPillar;
  portPillar.Tank1 = "No.3 cargo hold P";
  starboardPillar.Tank1 = "No.3 cargo hold S";
  // The batch takes pointers to the local records, so the new ids can be written into them and
  // printed below without another read.
  step("add two pillar tools to the section", section.addCsr_Tools_PillarDAO({&portPillar, &starboardPillar}, 0));
  Csr_PsmBuckleDAO webCheck;
  webCheck.Psm_tp = 14.5;
  Csr_Tools_HoriStringerDAO stringer;
  stringer.Hw = 1.8;
  step("add a PSM buckling check", section.addCsr_PsmBuckleDAO({&webCheck}, 0));
  step("add a horizontal stringer tool", section.addCsr_Tools_HoriStringerDAO({&stringer}, 0));
  std::printf("  new ids: pillars %d %d, buckling check %d, stringer %d\n", portPillar.id, starboardPillar.id,
              webCheck.id, stringer.id);

  std::list<Csr_Tools_PillarDAO*> pillars;
  step("list the section's pillar tools", section.getCsr_Tools_PillarDAOList(pillars));
  for (Csr_Tools_PillarDAO* pillar : pillars) {
    std::printf("  id %d  section %d  %s\n", pillar->id, pillar->SectionID, pillar->Tank1.c_str());
    delete pillar;
  }
  std::list<Csr_PsmBuckleDAO*> checks;
  step("list the section's PSM buckling checks", section.getCsr_PsmBuckleDAOList(checks));
  for (Csr_PsmBuckleDAO* check : checks) {
    std::printf("  id %d  section %d  owner kind %d  tp %g\n", check->id, check->SectionID, check->OwnerType,
                check->Psm_tp);
    delete check;
  }
  std::list<Csr_Tools_HoriStringerDAO*> stringers;
  step("list the section's stringer tools", section.getCsr_Tools_HoriStringerDAOList(stringers));
  for (Csr_Tools_HoriStringerDAO* listed : stringers) {
    // In this table the id of the owning section is held in TransBulkheadID, hence another field
    // under the same label.
    std::printf("  id %d  section %d  hw %g\n", listed->id, listed->TransBulkheadID, listed->Hw);
    delete listed;
  }

  D2_MaxNumberInfoDAO counters;
  counters.sectionMaxNumber = 1;
  counters.geometryMaxNumber = 103;
  // The counters are a one-row table, whose save ignores the flag: it looks up the stored row,
  // takes over its id and saves with flag 0. The read below therefore needs no updateCommit, and
  // repeated saves keep to one row.
  step("save the issued-number counters", counters.save(1));
  D2_MaxNumberInfoDAO* stored = nullptr;
  if (step("read the counters back", D2_MaxNumberInfoDAO::FindAll(stored)) && stored) {
    std::printf("  row %d: sections %d, geometry %d\n", stored->id, stored->sectionMaxNumber,
                stored->geometryMaxNumber);
  }
  delete stored;
}

void listOpenedProjects() {
  std::list<ProjectDAO*> opened;
  step("list the opened projects", ProjectDAO::FindAllProjectOpened(opened));
  for (ProjectDAO* project : opened) {
    std::printf("  %s  %s%s  fileState %d\n", project->name.c_str(), project->FolderPath.c_str(),
                project->ProjectFileName.c_str(), project->fileState);
    delete project;
  }
}

void listTasks(ProjectDAO& project) {
  TaskDAO task;
  task.name = "Strength check";
  // The parts are joined without a separator, so projectFolderPath has to end in one.
  task.FolderPath = project.projectFolderPath() + "tasks/T1";
  task.TaskFileName = "T1.qrtt";
  step("create a task below the project folder", task.create());
  std::printf("  work database: %s\n", MarvaneNew::getCurrentWorkDB().c_str());
  // The project is opened again before its tasks are listed. The work database is printed before
  // and after, which shows whether these calls change the current one.
  step("open the project again", project.open());

  std::list<TaskDAO*> tasks;
  step("list the tasks of the project", project.getTaskList(tasks));
  for (TaskDAO* listed : tasks) {
    std::printf("  %s  %s%s\n", listed->name.c_str(), listed->FolderPath.c_str(), listed->TaskFileName.c_str());
    delete listed;
  }
  std::printf("  work database afterwards: %s\n", MarvaneNew::getCurrentWorkDB().c_str());
}

}  // namespace

int main(int argc, char** argv) {
  const std::string binFolder = argc > 1 ? argv[1] : ".";
  // The path is relative, and the child inherits the working directory, so the tool and the
  // library mean the same file.
  if (runConfigTool(binFolder, "MVNConfig.mvn") != 0) {
    std::fprintf(stderr, "the configuration tool failed\n");
    return 1;
  }
  std::printf("configuration database written: MVNConfig.mvn\n");

  {
    // The inner scope destroys this first instance before the next one is built on the same file.
    // What readReferenceData prints has thus outlived a shutdown and a new start.
    MarvaneNew first("MVNConfig.mvn");
    fillReferenceData();
  }
  MarvaneNew facade("MVNConfig.mvn");
  std::printf("platform status: %s\n", MarvaneNew::getCurrPlatformStatus().c_str());
  readReferenceData();
  // If the folder is left from an earlier run, mkdir fails and the existing folder is used.
  mkdir("Projects", 0755);
  step("set the default project folder", MarvaneNew::setDefaultProjectTopFolder("Projects"));
  std::printf("  default project folder: %s\n", MarvaneNew::getDefaultProjectTopFolder().c_str());

  ProjectDAO project;
  project.name = "DemoShip";
  project.ProjectFileName = "DemoShip.QRTP";
  project.Calculator = "demo";
  // After the start-up this is the one failure that ends the run, since the steps below work
  // inside the project.
  if (!step("create the project DemoShip", project.create())) return 1;
  std::printf("  project file: %s\n  created %s\n", project.projectFilePath().c_str(), project.CreateTime.c_str());

  storeAndReadRecords();
  storeSloshingSections();
  storeSectionWithChildren();

  // Only the folder and the file name are copied over; the name, row id and calculator printed
  // below have to come from opening the project.
  ProjectDAO reopened;
  reopened.FolderPath = project.FolderPath;
  reopened.ProjectFileName = project.ProjectFileName;
  step("reopen the project", reopened.open());
  std::string modelVersion, releaseVersion;
  reopened.getVersionInfo(modelVersion, releaseVersion);
  std::printf("  %s (row %d) by %s, opened %s\n  model version %s, release %s\n", reopened.name.c_str(),
              reopened.id, reopened.Calculator.c_str(), reopened.OpenTime.c_str(), modelVersion.c_str(),
              releaseVersion.c_str());

  listOpenedProjects();

  step("back up the project file", reopened.backupProjectFile());
  // Listing the folder right after the backup shows which files it now holds.
  for (const std::string& fileName : FolderHelper::FilesInFolder(reopened.projectFolderPath())) {
    std::printf("  %s\n", fileName.c_str());
  }

  listTasks(reopened);

  std::printf("%s\n", failedSteps == 0 ? "every step succeeded" : "some steps failed");
  return failedSteps == 0 ? 0 : 1;
}
