/*
 * Checks a database file through one connection, held from constructor to destructor; the row,
 * value and type lookups each build a query whose first cell firstText() returns as text.
 */
#include "CommittedFile.h"

#include <gtest/gtest.h>

namespace MarvaneSpace {

CommittedFile::CommittedFile(const std::string& path) {
  EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK) << path;
}

CommittedFile::~CommittedFile() { sqlite3_close(db_); }

std::string CommittedFile::firstText(const std::string& sql) {
  sqlite3_stmt* stmt = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK) << sql;
  // Stays when no row comes back, as after a statement that did not prepare.
  std::string text = "?";
  if (sqlite3_step(stmt) == SQLITE_ROW) text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  sqlite3_finalize(stmt);
  return text;
}

int CommittedFile::rows(const std::string& table) {
  const std::string count = firstText("SELECT count(*) FROM \"" + table + "\"");
  // An empty table still gives a row holding 0, so -1 means the query itself failed.
  return count == "?" ? -1 : std::stoi(count);
}

std::string CommittedFile::value(const std::string& table, const std::string& column, int id) {
  return firstText("SELECT \"" + column + "\" FROM \"" + table + "\" WHERE id = " + std::to_string(id));
}

std::string CommittedFile::typeOf(const std::string& table, const std::string& column, int id) {
  return firstText("SELECT typeof(\"" + column + "\") FROM \"" + table + "\" WHERE id = " + std::to_string(id));
}

void CommittedFile::refuseDeletes(const std::string& table) {
  // The trigger lives in the file's schema, so it stops deletes made through other connections
  // too.
  const std::string sql = "CREATE TRIGGER refuse BEFORE DELETE ON \"" + table +
                          "\" BEGIN SELECT RAISE(ABORT, 'delete refused'); END";
  EXPECT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
}

}  // namespace MarvaneSpace
