/*
 * Lets a test look at a file from outside the library under test, as an SQLite database or as raw
 * bytes. Each query opens a Connection for that one call, runs its SQL through Connection::each
 * and collects the rows in a lambda. Open and SQL errors travel back as text and end up in the
 * returned value, so a test sees them in its comparison.
 */
#include "StoredFile.h"

#include <sqlite3.h>

#include <cstddef>
#include <fstream>
#include <iterator>

namespace MarvaneSpace {
namespace {

struct Connection {
  explicit Connection(const std::string& path) {
    // Read-write, so that a hot journal left by a failed commit is rolled back.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
      // A failed open usually still yields a handle that carries the message; it is null only when
      // SQLite could not allocate one. The text waits here until each() returns it.
      failure = db ? sqlite3_errmsg(db) : "cannot open " + path;
    }
  }
  ~Connection() { sqlite3_close_v2(db); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Runs each statement of `sql` in turn, handing every row's values as text
  // to `onRow`; the first error's text, or "".
  template <class OnRow>
  std::string each(const std::string& sql, OnRow onRow) {
    if (!failure.empty()) return failure;
    const char* next = sql.c_str();
    while (*next) {
      sqlite3_stmt* stmt = nullptr;
      // Compiles one statement and moves `next` past it, which is what advances the loop: "SELECT
      // 1; SELECT 2" takes two rounds.
      if (sqlite3_prepare_v2(db, next, -1, &stmt, &next) != SQLITE_OK) return sqlite3_errmsg(db);
      if (!stmt) continue;  // blanks or a comment after the last statement
      int rc;
      while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::vector<std::string> values;
        for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
          // The byte count sets the length, so a zero byte inside a value does not cut it short.
          // An empty blob comes as a null pointer, hence the fallback.
          const auto* text = static_cast<const char*>(sqlite3_column_blob(stmt, i));
          values.push_back(sqlite3_column_type(stmt, i) == SQLITE_NULL
                               ? std::string("NULL")
                               : std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, i))));
        }
        onRow(values);
      }
      // Copied before the finalize, since a later SQLite call may overwrite the message.
      std::string error = rc == SQLITE_DONE ? "" : sqlite3_errmsg(db);
      sqlite3_finalize(stmt);
      if (!error.empty()) return error;
    }
    return "";
  }

  sqlite3* db = nullptr;
  std::string failure;
};

}  // namespace

std::string StoredFile::integrity(const std::string& path) {
  Connection connection(path);
  std::string answer;
  const std::string error = connection.each("PRAGMA integrity_check", [&](const std::vector<std::string>& row) {
    // A damaged file can give several rows, one per problem; they become one string.
    answer += (answer.empty() ? "" : "; ") + row.front();
  });
  return error.empty() ? answer : "cannot check " + path + ": " + error;
}

std::vector<std::string> StoredFile::rows(const std::string& path, const std::string& sql) {
  Connection connection(path);
  std::vector<std::string> found;
  const std::string error = connection.each(sql, [&](const std::vector<std::string>& row) {
    std::string line;
    for (const std::string& value : row) line += (line.empty() ? "" : "|") + value;
    found.push_back(line);
  });
  if (!error.empty()) found.push_back("error: " + error);
  return found;
}

std::string StoredFile::bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void StoredFile::write(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace MarvaneSpace
