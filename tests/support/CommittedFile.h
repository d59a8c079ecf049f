#pragma once

#include <sqlite3.h>

#include <string>

namespace MarvaneSpace {

// A connection of its own on a database file: it sees only committed rows.
class CommittedFile {
 public:
  explicit CommittedFile(const std::string& path);
  ~CommittedFile();
  CommittedFile(const CommittedFile&) = delete;
  CommittedFile& operator=(const CommittedFile&) = delete;

  int rows(const std::string& table);
  // The stored value of `column` in the row with this id, as text, and its
  // storage type ("integer", "real", "text"); "?" when there is no such row.
  std::string value(const std::string& table, const std::string& column, int id);
  std::string typeOf(const std::string& table, const std::string& column, int id);
  // Storage itself refuses every delete of a row of `table` from now on.
  void refuseDeletes(const std::string& table);

 private:
  std::string firstText(const std::string& sql);
  sqlite3* db_ = nullptr;
};

}  // namespace MarvaneSpace
