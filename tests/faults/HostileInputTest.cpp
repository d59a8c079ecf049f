// Hostile text through every road of the finders and the record writes:
// nothing reaches SQL as code, and stored text reads back byte for byte.

#include <gtest/gtest.h>

#include <filesystem>
#include <list>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "ProbeRecord.h"
#include "StoredFile.h"
#include "TestWorld.h"
#include "MVNService/StringHelper.h"
#include "core/DAOFinder.h"
#include "workspace/ProjectDAO.h"
#include "workspace/ProjectOpenedDAO.h"
#include "workspace/TaskDAO.h"

namespace MarvaneSpace {
namespace {

using namespace std::string_literals;

// Sends awkward texts and SQL fragments through saving, finding and the creation of projects and
// tasks. The probe table tests compare schema and rows with a copy read earlier from the file, so
// damage shows even when a call reports success. The project tests compare listings of the scratch
// folder taken before and after each creation. Finder lists hold raw pointers; owned turns them
// into unique_ptrs, so the records are freed even when a fatal assertion leaves the test early.
const std::string kHostileTexts[] = {
    "O'Brien",
    "'; DROP TABLE T_FaultProbe_1; --",
    "' OR '1'='1",
    "\"CName_1\"",
    "100%",
    "a_b",
    "%_%",
    "..",
    "../../outside/project.QRTP",
    "",
    "   blanks around   ",
    "line\nbreak\ttab\r",
    "nul\0inside"s,
    "\0"s,
    "\xff\xfe not UTF-8 \xc3\x28 \xe2\x82",
    "\xb4\xac\xb2\xb0\xbd\xe1\xb9\xb9",  // GBK
    "\x95\x5c'",                        // a GBK character whose second byte is a backslash, then a quote
    std::string(70000, 'x'),
};

// A text as a quoted literal, inner quotes doubled.
std::string quoted(const std::string& text) {
  std::string literal = "'";
  // The text O'Brien becomes 'O''Brien'; without the doubling the literal would end after the O. A
  // backslash is copied as it is, because SQLite gives it no special meaning, so the GBK text
  // ending in backslash and quote needs only its quote doubled.
  for (char c : text) literal += c == '\'' ? "''" : std::string(1, c);
  return literal + "'";
}

// Used for trace messages only. At most 40 bytes are shown, those outside printable ASCII as \x
// and their decimal value, so the byte 0xff reads \x255; a longer text also gets its full size.
std::string visible(const std::string& text) {
  std::string shown;
  // The loop variable is unsigned because 0xff would otherwise print as -1 where char is signed.
  for (unsigned char c : text.substr(0, 40)) {
    shown += c >= 0x20 && c < 0x7f ? std::string(1, static_cast<char>(c)) : "\\x" + std::to_string(c);
  }
  return shown + (text.size() > 40 ? "... (" + std::to_string(text.size()) + " bytes)" : "");
}

// Gives the name expected back from projects and tasks. The parameter is a copy, since TrimSpace
// changes its argument in place.
std::string trimmed(std::string text) {
  StringHelper::TrimSpace(text);
  return text;
}

std::vector<std::unique_ptr<DAO>> owned(std::list<DAO*>& records) {
  std::vector<std::unique_ptr<DAO>> result;
  for (DAO* record : records) result.emplace_back(record);
  // From here the unique_ptrs own the records; pointers left in the list would invite a second
  // delete.
  records.clear();
  return result;
}

class HostileInputTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    workPath_ = openNewWorkFile();
    for (int i = 0; i < 3; ++i) {
      ProbeRecordDAO record;
      record.name = "plain " + std::to_string(i);
      record.Note = "plain";
      record.Count = i;
      ASSERT_EQ(record.save(0).code, 0);
    }
    // Read after the first saves, so that a table made by saving a record is already part of the
    // reference.
    schema_ = StoredFile::rows(workPath_, "SELECT name, sql FROM sqlite_master ORDER BY name");
  }

  // Ordering by id makes two readings comparable line by line, whatever order the file holds the
  // rows in.
  std::vector<std::string> storedRows() const {
    return StoredFile::rows(workPath_, "SELECT * FROM T_FaultProbe_1 ORDER BY id");
  }

  // The schema is unchanged, and so are the stored rows.
  void expectUntouched(const std::vector<std::string>& rows) const {
    EXPECT_EQ(StoredFile::rows(workPath_, "SELECT name, sql FROM sqlite_master ORDER BY name"), schema_);
    EXPECT_EQ(storedRows(), rows);
  }

  std::string workPath_;
  std::vector<std::string> schema_;
};

TEST_F(HostileInputTest, StoredTextReadsBackByteForByteAndIsFoundByItsLiteral) {
  for (const std::string& text : kHostileTexts) {
    SCOPED_TRACE(visible(text));
    ProbeRecordDAO record;
    record.name = text;
    record.Note = text;
    ASSERT_EQ(record.save(0).code, 0);

    ProbeRecordDAO* found = nullptr;
    // Looked up by id first, which involves no text matching, so a failure here points at storing
    // or reading the text and not at the finder's conditions.
    ASSERT_EQ(ProbeRecordDAO::FindByID(record.id, found).code, 0);
    ASSERT_NE(found, nullptr);
    std::unique_ptr<ProbeRecordDAO> readBack(found);
    EXPECT_EQ(readBack->name, text);
    EXPECT_EQ(readBack->Note, text);

    std::list<DAO*> equal, alike;
    EXPECT_EQ(DAOFinder().findByOneAttr("ProbeRecordDAO", "_note", " = ", quoted(text), equal, nullptr).code, 0);
    const ResultMsg byLike =
        DAOFinder().findByOneAttr("ProbeRecordDAO", "_note", "  like  ", quoted(text), alike, nullptr);
    const auto byEquality = owned(equal);
    ASSERT_EQ(byEquality.size(), 1u);
    EXPECT_EQ(byEquality.front()->id, record.id);
    // "%" and "_" are wildcards of like: the record is among what it finds.
    // SQLite refuses like patterns beyond 50000 bytes.
    bool among = false;
    // A pattern can match more than its own record: "%_%" also finds the plain notes. Membership
    // is therefore tested, not the number of records.
    for (const auto& each : owned(alike)) among = among || each->id == record.id;
    // Only the text of 70000 bytes may fail here; for the shorter ones a non-zero code fails the
    // test.
    EXPECT_TRUE(byLike.code == 0 ? among : text.size() > 50000) << byLike.message;
    // Removed again, so that the next text meets only the three plain rows and the equality search
    // can insist on exactly one match.
    ASSERT_EQ(record.delself(0).code, 0);
  }
}

TEST_F(HostileInputTest, HostileFinderArgumentsAreRefusedOrMatchAsPlainValues) {
  // Beside the three plain rows (ids 1 to 3, counts 0 to 2, weight 0), two
  // whose notes are the hostile texts the accepted cases look for.
  for (const auto& [note, weight] : {std::pair<std::string, double>{"x'; DROP TABLE T_FaultProbe_1; --", 2.0},
                                     std::pair<std::string, double>{"%' OR '1'='1", 1.0}}) {
    ProbeRecordDAO record;
    record.Note = note;
    record.Count = 1;
    record.Weight = weight;
    ASSERT_EQ(record.save(0).code, 0);
  }
  // The strings are the arguments of one findByOneAttr call and its order clause. For a refused
  // case ids stays empty and is not looked at.
  struct Case {
    std::string attribute, operation, value, direction, orderColumns;
    bool refused;
    std::vector<int> ids;  // found, in order, when accepted
  };
  const std::string longText(70000, 'C');
  // The refused cases go through attribute, operation, value, direction and order columns in that
  // order. The s suffix keeps "_note\0x" at seven bytes; without it the text would end at the NUL
  // and be the valid name "_note".
  const Case kCases[] = {
      {"_note; DROP TABLE T_FaultProbe_1", " = ", "'plain'", " ASC ", "", true},
      {"_note\" = \"_note\" OR \"_note", " = ", "'plain'", " ASC ", "", true},
      {"_no'te", " = ", "'plain'", " ASC ", "", true},
      {"", " = ", "'plain'", " ASC ", "", true},
      {"_note\0x"s, " = ", "'plain'", " ASC ", "", true},
      {longText, " = ", "'plain'", " ASC ", "", true},
      {"_note", " = 'plain' OR 1 = 1 --", "1", " ASC ", "", true},
      {"_note", "=1; DELETE FROM T_FaultProbe_1; SELECT ", "1", " ASC ", "", true},
      {"_note", " IS NOT ", "NULL", " ASC ", "", true},
      {"_note", " in ", "('plain')", " ASC ", "", true},
      {"_note", "", "'plain'", " ASC ", "", true},
      {"_note", longText, "'plain'", " ASC ", "", true},
      {"_note", " = ", "plain' OR '1'='1", " ASC ", "", true},
      {"_note", " = ", "'plain' OR '1'='1'", " ASC ", "", true},
      {"_note", " = ", "'x'; DROP TABLE T_FaultProbe_1; --", " ASC ", "", true},
      {"_note", " = ", "(SELECT CNote_1 FROM T_FaultProbe_1)", " ASC ", "", true},
      {"_note", " = ", "'plain", " ASC ", "", true},
      {"_count", " = ", "0x1", " ASC ", "", true},
      {"_note", " = ", "'plain'", " DESC; DROP TABLE T_FaultProbe_1 ", "CCount_1", true},
      {"_note", " = ", "'plain'", "ASC --", "CCount_1", true},
      {"_note", " = ", "'plain'", "ASC", "CCount_1; DROP TABLE T_FaultProbe_1", true},
      {"_note", " = ", "'plain'", "ASC", "(SELECT 1)", true},
      {"_note", " = ", "'plain'", "ASC", "CCount_1 DESC", true},
      {"_note", " = ", "'plain'", "ASC", "1", true},
      {"_note", " = ", "'plain'", "ASC", "\"CCount_1\"", true},
      {"_note", " = ", "'plain'", "ASC", longText, true},
      // Accepted, and matched as the plain values they are.
      {"_note", " = ", "'x''; DROP TABLE T_FaultProbe_1; --'", "ASC", "CCount_1, CName_1", false, {4}},
      {"_note", "  like  ", "'%'' OR ''1''=''1'", "DESC", "CCount_1", false, {5}},
      {"_count", " = ", "1 ", " DESC ", " CCount_1 ,CWeight_1 ", false, {4, 5, 2}},
  };
  // Read once, after the two extra rows are saved; every case is measured against this state, so
  // damage done by one case also fails those after it.
  const std::vector<std::string> rows = storedRows();
  for (const Case& test : kCases) {
    SCOPED_TRACE(visible(test.attribute) + " | " + visible(test.operation) + " | " + visible(test.value) + " | " +
                 visible(test.direction) + " | " + visible(test.orderColumns));
    IOrderClause order{test.direction, test.orderColumns};
    std::list<DAO*> found;
    const ResultMsg result =
        DAOFinder().findByOneAttr("ProbeRecordDAO", test.attribute, test.operation, test.value, found, &order);
    const auto records = owned(found);
    if (test.refused) {
      // A refusal has to be complete: an error code, a message and no records.
      EXPECT_NE(result.code, 0);
      EXPECT_NE(result.message, "");
      EXPECT_TRUE(records.empty());
    } else {
      EXPECT_EQ(result.code, 0) << result.message;
      // The order counts as well. For "_count" equal to 1 the rows 2, 4 and 5 match with weights
      // 0, 2 and 1, so descending order gives 4, 5, 2.
      std::vector<int> ids;
      for (const auto& record : records) ids.push_back(record->id);
      EXPECT_EQ(ids, test.ids);
    }
    // Checked after accepted cases too, since one of them carries a DROP TABLE inside its quoted
    // value.
    expectUntouched(rows);
  }
}

TEST_F(HostileInputTest, AHostileConditionAmongManyIsNeverDropped) {
  const std::vector<std::string> rows = storedRows();
  for (bool any : {false, true}) {
    std::list<DAO*> found;
    DAOFinder finder;
    // The first condition is valid and by itself would find the row with count 0. A finder that
    // quietly left out the second would return that row with code 0, which the checks below rule
    // out for both ways of joining conditions.
    const std::vector<std::string> attributes{"_count", "_note' OR 1=1 --"};
    const std::vector<std::string> operations{" = ", " = "};
    const std::vector<std::string> values{"0", "'plain'"};
    const ResultMsg result = any ? finder.findByManyOrAttr("ProbeRecordDAO", attributes, operations, values, found, nullptr)
                                 : finder.findByManyAndAttr("ProbeRecordDAO", attributes, operations, values, found, nullptr);
    EXPECT_NE(result.code, 0);
    EXPECT_TRUE(owned(found).empty());
  }
  expectUntouched(rows);
}

TEST_F(HostileInputTest, UnknownOrHostileClassNamesFindNothing) {
  // One of the names differs from a known class only by a NUL at its end; a lookup that stopped at
  // the NUL would find the plain rows.
  for (const std::string& className : {"../ProbeRecordDAO"s, "ProbeRecordDAO\0"s, "ProbeRecordDAO; DROP"s, ""s,
                                       std::string(70000, 'D')}) {
    std::list<DAO*> found;
    DAO* record = nullptr;
    // An unknown class is no error: the code is 0 and the result is empty, whereas an unacceptable
    // attribute gives a non-zero code.
    EXPECT_EQ(DAOFinder().findAll(className, found, nullptr).code, 0);
    EXPECT_EQ(DAOFinder().findByID(className, 1, record).code, 0);
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(record, nullptr);
  }
}

// Every file and folder below `folder`.
std::set<std::string> filesBelow(const std::string& folder) {
  // Holds paths only, so a file that was merely rewritten does not count as a difference.
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) files.insert(entry.path().string());
  return files;
}

class HostileProjectTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    // The top folder lies one level below the scratch folder, so something made beside it is still
    // inside the tree that expectOnlyBelow searches.
    top_ = scratch_->path() + "top/";
    std::filesystem::create_directory(top_);
    ASSERT_EQ(MarvaneNew::setDefaultProjectTopFolder(top_).code, 0);
  }

  // Everything made since `before` lies in `folder`.
  void expectOnlyBelow(const std::set<std::string>& before, const std::string& folder) const {
    for (const std::string& path : filesBelow(scratch_->path())) {
      // The added slash lets the folder itself match when the expected name ends in a slash.
      // Searching backwards from position 0 tests for a prefix only.
      if (!before.count(path)) EXPECT_EQ((path + "/").rfind(folder, 0), 0u) << path << " is outside " << folder;
    }
  }

  std::string top_;
};

TEST_F(HostileProjectTest, ProjectAndTaskNamesAndFileNamesStayInTheirFolderAndReadBack) {
  struct Case {
    std::string name, fileName;
  };
  std::vector<Case> cases;
  // Under the rule "top folder + name" a name that is a path ("..", "../x")
  // or holds a NUL byte names another folder; that rule is the project's
  // own, not a matter of text handling.
  for (const std::string& text : kHostileTexts) {
    if (text.find("..") == std::string::npos && text.find('\0') == std::string::npos) cases.push_back({text, "ship"});
  }
  // Here the file name is the awkward part and the project name is plain, the reverse of the loop
  // above, so a failure points at one of the two.
  for (const std::string& fileName : {"/tmp/escape"s, "sub/dir"s, "100%_'"s, "nul\0"s, "\xb4\xac"s}) {
    cases.push_back({"file names", fileName});
  }
  int serial = 0;
  for (const Case& test : cases) {
    SCOPED_TRACE(visible(test.name) + " / " + visible(test.fileName));
    // Taken anew for each case, because what earlier cases created stays on disk.
    std::set<std::string> before = filesBelow(scratch_->path());
    ProjectDAO project;
    project.name = test.name;
    project.ProjectFileName = test.fileName + ".QRTP";
    const ResultMsg created = project.create();
    // Checked before the code is looked at, since a creation that was refused must not leave files
    // elsewhere either.
    expectOnlyBelow(before, project.FolderPath);
    // A project may be refused as long as a message says why. The task further down has no such
    // choice: once its project was accepted, it must be created.
    if (created.code != 0) {
      EXPECT_NE(created.message, "");
      continue;
    }
    ProjectDAO* stored = nullptr;
    ASSERT_EQ(ProjectDAO::FindAll(stored).code, 0);
    ASSERT_NE(stored, nullptr);
    std::unique_ptr<ProjectDAO> readBack(stored);
    EXPECT_EQ(readBack->name, trimmed(test.name));
    std::list<ProjectOpenedDAO*> registered;
    // The path is matched as a pattern, so a folder named "100%" or "a_b" can bring back other
    // rows as well. The loop therefore looks for a row whose path and name both agree exactly.
    ProjectOpenedDAO::FindByPath(project.FolderPath, registered);
    bool found = false;
    for (ProjectOpenedDAO* row : registered) {
      found = found || (row->FolderPath == project.FolderPath && row->name == readBack->name);
      delete row;
    }
    EXPECT_TRUE(found);

    // Listed again, so that the files of the project just made are not taken for those of the
    // task.
    before = filesBelow(scratch_->path());
    TaskDAO task;
    task.name = test.name;
    // The cases called "file names" share one project folder, so the serial number gives each task
    // a folder of its own.
    task.FolderPath = project.FolderPath + "tasks " + std::to_string(++serial);
    task.TaskFileName = test.fileName + ".qrtt";
    const ResultMsg taskCreated = task.create();
    expectOnlyBelow(before, task.FolderPath);
    ASSERT_EQ(taskCreated.code, 0) << taskCreated.message;
    std::list<DAO*> tasks;
    EXPECT_EQ(DAOFinder().findAll("TaskDAO", tasks, nullptr).code, 0);
    const auto taskRows = owned(tasks);
    // Earlier rounds created tasks too, yet one row is expected: the finder is to see only the
    // task just made.
    ASSERT_EQ(taskRows.size(), 1u);
    EXPECT_EQ(taskRows.front()->name, trimmed(test.name));
  }
}

}  // namespace
}  // namespace MarvaneSpace
