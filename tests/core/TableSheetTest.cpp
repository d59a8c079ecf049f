// Every declared table against tests/data/table_sheets.tsv, a list of the
// tables written apart from their declarations: the declaration's class,
// inner name, database, columns, types, defaults and fields, and the file the
// library writes, read through a connection of its own.

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CommittedFile.h"
#include "MVNService/StringHelper.h"
#include "SheetFields.h"
#include "TestWorld.h"
#include "core/DAO.h"
#include "core/MarvaneNew.h"
#include "core/Mapper.h"
#include "core/TableRegistry.h"

namespace MarvaneSpace {
namespace {

struct SheetColumn {
  std::string name;
  std::string type;          // "int", "double" or "text"
  std::string defaultValue;  // texts keep their quotes
  std::string field;         // the record's field; "name" for the name column
};

// Position i in columns is used throughout: as the cell index of a mapped row, and as the slot
// number that makes the test values distinct.
struct Sheet {
  std::string innerName;
  std::string database;
  std::vector<SheetColumn> columns;
};

// Empty cells between tabs are kept, but a line that ends in a tab loses its last one: "a\t\tb"
// gives three cells, "a\t" one. The last cell of a sheet line therefore must not be empty.
std::vector<std::string> splitTabs(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream stream(line);
  std::string cell;
  while (std::getline(stream, cell, '\t')) cells.push_back(cell);
  return cells;
}

const std::map<std::string, Sheet>& sheets() {
  // Read on first use and kept for the whole run. A file that cannot be opened leaves the map
  // empty, so the lookups in the tests fail rather than pass unnoticed.
  static const std::map<std::string, Sheet> byClass = [] {
    std::map<std::string, Sheet> read;
    std::ifstream file(MVN_TABLE_SHEETS);
    std::string line;
    while (std::getline(file, line)) {
      if (line.empty() || line[0] == '#') continue;
      const std::vector<std::string> cells = splitTabs(line);
      if (cells.size() != 8) {
        ADD_FAILURE() << "malformed line: " << line;
        continue;
      }
      // A class's first line creates its entry and the following ones append columns, so the order
      // of the lines becomes the column order.
      Sheet& sheet = read[cells[0]];
      sheet.innerName = cells[1];
      sheet.database = cells[2];
      // The fourth cell numbers a class's columns from 1: its third line must say 3. This catches
      // a lost, doubled or misplaced line, on which the order checks further down rely.
      EXPECT_EQ(std::stoul(cells[3]), sheet.columns.size() + 1) << line;
      sheet.columns.push_back({cells[4], cells[5], cells[6], cells[7]});
    }
    return read;
  }();
  return byClass;
}

const char* databaseName(TableDatabase database) {
  switch (database) {
    case TableDatabase::Work: return "Work";
    case TableDatabase::ProjectManage: return "ProjectManage";
    default: return "Configuration";
  }
}

// The codes that ITableData holds in colType. A type other than int or text counts as double, here
// and in storedType().
int typeCode(const std::string& type) { return type == "int" ? 1 : type == "text" ? 2 : 3; }

const char* storedType(const std::string& type) {
  return type == "int" ? "INTEGER" : type == "text" ? "TEXT" : "REAL";
}

std::string unquoted(const std::string& text) {
  return text.size() >= 2 && text.front() == '"' && text.back() == '"' ? text.substr(1, text.size() - 2) : text;
}

// Values no two columns share, and that no default holds.
std::string distinctValue(const std::string& type, int slot) {
  // Slot 3 gives 7003, 3.25 or a text with '3' in it. A quarter is exact in binary, so doubles can
  // be compared with ==, and the quotes, semicolon and Chinese characters in the text show up
  // faulty escaping.
  if (type == "int") return std::to_string(7000 + slot);
  if (type == "double") return std::to_string(slot) + ".25";
  return "text '" + std::to_string(slot) + "', 中文;";
}

// Sets the one member that the type uses; the others stay at their defaults, so two values of one
// type can differ in that member alone.
FieldValue distinctField(const std::string& type, int slot) {
  FieldValue value;
  const std::string text = distinctValue(type, slot);
  if (type == "int") value.integer = std::stoi(text);
  else if (type == "double") value.real = std::stod(text);
  else value.text = text;
  return value;
}

// The tables the library declares; a test program may declare probes of its own.
std::vector<const RegisteredTable*> libraryTables() {
  std::vector<const RegisteredTable*> declared;
  for (const RegisteredTable* table : TableRegistry::all()) {
    // dladdr tells which loaded module holds the table's create function. dli_fname can be null,
    // so it is checked before it becomes a string.
    Dl_info where{};
    const bool found = dladdr(reinterpret_cast<void*>(table->create), &where) != 0 && where.dli_fname;
    if (found && std::string(where.dli_fname).find("ZEQ_CommonD") != std::string::npos) declared.push_back(table);
  }
  return declared;
}

class TableSheetTest : public TestWorld, public ::testing::WithParamInterface<const RegisteredTable*> {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    workPath_ = openNewWorkFile();
  }

  // Gives the path of the file behind a database, so that the tests can read past the library. The
  // default case stands for the configuration file, as in databaseName().
  std::string fileOf(TableDatabase database) const {
    switch (database) {
      case TableDatabase::Work: return workPath_;
      case TableDatabase::ProjectManage: return scratch_->path() + "MVNProjectManage.mvn";
      default: return configPath_;
    }
  }

  std::string workPath_;
};

TEST_P(TableSheetTest, DeclarationMatchesItsSheet) {
  const RegisteredTable& table = *GetParam();
  auto found = sheets().find(table.className);
  ASSERT_NE(found, sheets().end()) << table.className << " is not in the table list";
  const Sheet& sheet = found->second;
  EXPECT_EQ(table.innerName, sheet.innerName);
  EXPECT_STREQ(databaseName(table.database), sheet.database.c_str());

  // A record straight from create() holds its defaults, so the row mapped from it can be held
  // against the sheet's default column.
  std::unique_ptr<DAO> fresh(table.create());
  std::unique_ptr<Mapper> mapper(fresh->createMapper());
  ASSERT_NE(mapper, nullptr);
  EXPECT_EQ(mapper->entityInnerName, sheet.innerName);
  ITableData row;
  ASSERT_EQ(mapper->toTableData(row, fresh.get()), 0);
  ASSERT_EQ(row.colCount, static_cast<int>(sheet.columns.size()));
  for (int i = 0; i < row.colCount; ++i) {
    const SheetColumn& column = sheet.columns[static_cast<std::size_t>(i)];
    SCOPED_TRACE(table.className + " " + column.name);
    EXPECT_EQ(row.colName[i], column.name);
    EXPECT_EQ(row.colType[i], typeCode(column.type));
    if (column.type == "text") {
      EXPECT_EQ(row.colValue[i], unquoted(column.defaultValue));
    } else if (column.type == "int") {
      EXPECT_EQ(row.colValue[i], column.defaultValue);
    } else {
      // Compared as numbers, since 0 and 0.0 are different texts for one default.
      EXPECT_EQ(StringHelper::stringTodouble(row.colValue[i]), std::stod(column.defaultValue));
    }
  }
}

// Each column, given a value of its own, lands in its own stored column of
// that name and type, in the list's order.
TEST_P(TableSheetTest, EveryColumnIsStoredUnderItsOwnName) {
  const RegisteredTable& table = *GetParam();
  auto found = sheets().find(table.className);
  ASSERT_NE(found, sheets().end());
  const Sheet& sheet = found->second;

  std::unique_ptr<DAO> prototype(table.create());
  std::unique_ptr<Mapper> mapper(prototype->createMapper());
  ITableData values;
  values.tableName = sheet.innerName;
  // The row is put together from the sheet and not from toTableData(), so the names the mapper
  // looks for must be the listed ones.
  for (std::size_t i = 0; i < sheet.columns.size(); ++i) {
    values.colName[i] = sheet.columns[i].name;
    values.colType[i] = typeCode(sheet.columns[i].type);
    values.colValue[i] = distinctValue(sheet.columns[i].type, static_cast<int>(i));
  }
  values.colCount = static_cast<int>(sheet.columns.size());
  std::unique_ptr<DAO> record(mapper->fromTableData(values));
  ASSERT_NE(record, nullptr);
  // -1 marks the record as unsaved, so save(0) inserts it; the id assigned on commit is then
  // needed to find the row.
  record->id = -1;
  ASSERT_EQ(record->save(0).code, 0) << table.className;
  ASSERT_GT(record->id, 0) << table.className;

  const std::string path = fileOf(table.database);
  sqlite3* db = nullptr;
  // A read-only connection of its own sees just what was committed, and it fails on a missing file
  // instead of creating an empty one.
  ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK) << path;
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> closer(db, &sqlite3_close);

  // The stored columns: "id", the listed ones in order, and blob columns
  // that no row carries.
  sqlite3_stmt* info = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, ("PRAGMA table_info(\"" + sheet.innerName + "\")").c_str(), -1, &info, nullptr),
            SQLITE_OK);
  std::vector<std::pair<std::string, std::string>> stored;
  while (sqlite3_step(info) == SQLITE_ROW) {
    const std::string type = reinterpret_cast<const char*>(sqlite3_column_text(info, 2));
    // Matches the end of the type, so that LONGBLOB is skipped as well as BLOB.
    if (type.size() >= 4 && type.compare(type.size() - 4, 4, "BLOB") == 0) continue;
    stored.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(info, 1)), type);
  }
  sqlite3_finalize(info);
  ASSERT_EQ(stored.size(), sheet.columns.size() + 1) << table.className;
  EXPECT_EQ(stored[0].first, "id");
  for (std::size_t i = 0; i < sheet.columns.size(); ++i) {
    EXPECT_EQ(stored[i + 1].first, sheet.columns[i].name) << table.className;
    EXPECT_EQ(stored[i + 1].second, storedType(sheet.columns[i].type)) << table.className << " " << stored[i + 1].first;
  }

  sqlite3_stmt* select = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, ("SELECT * FROM \"" + sheet.innerName + "\" WHERE id = ?").c_str(), -1, &select,
                               nullptr),
            SQLITE_OK);
  sqlite3_bind_int(select, 1, record->id);
  ASSERT_EQ(sqlite3_step(select), SQLITE_ROW) << table.className << " row " << record->id << " is not in " << path;
  // A save may rewrite a field (a project's folder is normalised): such a
  // column holds what the record holds afterwards.
  ITableData saved;
  mapper->toTableData(saved, record.get());
  std::map<std::string, int> slotOf;
  // Blob columns may stand between the listed ones in SELECT *, so a value is found by column name
  // and not by position i.
  for (int slot = 0; slot < sqlite3_column_count(select); ++slot) slotOf[sqlite3_column_name(select, slot)] = slot;
  for (std::size_t i = 0; i < sheet.columns.size(); ++i) {
    const SheetColumn& column = sheet.columns[i];
    SCOPED_TRACE(table.className + " " + column.name);
    ASSERT_EQ(slotOf.count(column.name), 1u);
    const int slot = slotOf[column.name];
    const std::string given = distinctValue(column.type, static_cast<int>(i));
    const std::string expected = column.type == "text" ? saved.colValue[i] : given;
    // Numbers must match exactly. A text may have been extended, but the value given has to be
    // still inside it.
    if (expected != given) EXPECT_NE(expected.find(given), std::string::npos) << "rewritten beyond recognition";
    if (column.type == "int") {
      // The storage class is checked first because SQLite converts on read: the text '7003' would
      // also come back as the integer 7003.
      EXPECT_EQ(sqlite3_column_type(select, slot), SQLITE_INTEGER);
      EXPECT_EQ(std::to_string(sqlite3_column_int64(select, slot)), expected);
    } else if (column.type == "double") {
      EXPECT_EQ(sqlite3_column_type(select, slot), SQLITE_FLOAT);
      EXPECT_EQ(sqlite3_column_double(select, slot), std::stod(expected));
    } else {
      EXPECT_EQ(sqlite3_column_type(select, slot), SQLITE_TEXT);
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, slot));
      EXPECT_EQ(std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(select, slot))), expected);
    }
  }
  // Comes before closer runs: sqlite3_close refuses a connection that still has open statements.
  sqlite3_finalize(select);
}

// Each field, set by the name the sheet gives it to a value no other field
// holds, is stored in its own column: two fields of one type mapped to each
// other's columns read back unchanged through the mapper, but show here.
TEST_P(TableSheetTest, EveryFieldIsStoredInItsOwnColumn) {
  const RegisteredTable& table = *GetParam();
  auto found = sheets().find(table.className);
  ASSERT_NE(found, sheets().end());
  const Sheet& sheet = found->second;
  const SheetFields* fields = nullptr;
  for (const SheetFields& generated : sheetFields())
    if (table.className == generated.className) fields = &generated;
  ASSERT_NE(fields, nullptr) << table.className;

  // fill() and read() use the sheet's order: given[i] and kept[i] belong to columns[i].
  std::vector<FieldValue> given;
  for (std::size_t i = 0; i < sheet.columns.size(); ++i)
    given.push_back(distinctField(sheet.columns[i].type, static_cast<int>(i)));
  // Two fields given one value would hide a swap of theirs.
  for (std::size_t i = 0; i < given.size(); ++i) {
    for (std::size_t j = i + 1; j < given.size(); ++j) {
      if (sheet.columns[i].type != sheet.columns[j].type) continue;
      const bool same = given[i].integer == given[j].integer && given[i].real == given[j].real &&
                        given[i].text == given[j].text;
      ASSERT_FALSE(same) << table.className << ": " << sheet.columns[i].field << " and " << sheet.columns[j].field;
    }
  }
  std::unique_ptr<DAO> record(table.create());
  // Sets the fields directly, without the mapper. If columns 3 and 4, both int, were crossed,
  // column 3 would hold 7004 where 7003 is expected.
  fields->fill(*record, given);
  ASSERT_EQ(record->save(0).code, 0) << table.className;
  ASSERT_GT(record->id, 0) << table.className;

  // A save may rewrite a text field (a project's folder is normalised): its
  // column holds what the field holds afterwards, which still shows the value given.
  const std::vector<FieldValue> kept = fields->read(*record);
  CommittedFile file(fileOf(table.database));
  // Settles first that the row is in the file, so a later mismatch can be laid to its column.
  ASSERT_EQ(file.value(sheet.innerName, "id", record->id), std::to_string(record->id)) << table.className;
  for (std::size_t i = 0; i < sheet.columns.size(); ++i) {
    const SheetColumn& column = sheet.columns[i];
    SCOPED_TRACE(table.className + " field " + column.field + " in " + column.name);
    const std::string stored = file.value(sheet.innerName, column.name, record->id);
    if (column.type == "int") {
      EXPECT_EQ(kept[i].integer, given[i].integer);
      EXPECT_EQ(file.typeOf(sheet.innerName, column.name, record->id), "integer");
      EXPECT_EQ(stored, std::to_string(given[i].integer));
    } else if (column.type == "double") {
      EXPECT_EQ(kept[i].real, given[i].real);
      EXPECT_EQ(file.typeOf(sheet.innerName, column.name, record->id), "real");
      EXPECT_EQ(std::stod(stored), given[i].real);
    } else {
      EXPECT_NE(kept[i].text.find(given[i].text), std::string::npos) << "rewritten beyond recognition";
      EXPECT_EQ(file.typeOf(sheet.innerName, column.name, record->id), "text");
      EXPECT_EQ(stored, kept[i].text);
    }
  }
}

TEST(TableList, EveryListedTableIsDeclaredByTheLibrary) {
  std::set<std::string> declared;
  for (const RegisteredTable* table : libraryTables()) declared.insert(table->className);
  for (const auto& listed : sheets()) EXPECT_EQ(declared.count(listed.first), 1u) << listed.first;
  // With each listed class found above, equal sizes leave no room for a declared table that the
  // list lacks.
  EXPECT_EQ(declared.size(), sheets().size());
}

// GoogleTest calls the generator from InitGoogleTest(), after static constructors have run, so
// tables registered by them are included. The class name serves as test name and so has to be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Declared, TableSheetTest, ::testing::ValuesIn(libraryTables()),
                         [](const ::testing::TestParamInfo<const RegisteredTable*>& info) {
                           return info.param->className;
                         });

}  // namespace
}  // namespace MarvaneSpace
