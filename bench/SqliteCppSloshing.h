#pragma once

// The road through SQLiteCpp, as its documentation has a host use it: one
// SQLite::Statement per statement, prepared once, with bind, exec and reset,
// and a SQLite::Transaction where the library has one. The same statements,
// settings and records as the raw road (RawSloshing.h).

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "rulecheck/Csr_PsmSloshingDAO.h"

namespace MarvaneSpace {

// Throws SQLite::Exception on any SQLite failure.
class SqliteCppDatabase {
 public:
  explicit SqliteCppDatabase(const std::string& path);

  std::vector<std::int64_t> insert(const std::vector<Csr_PsmSloshingDAO*>& records, bool oneTransaction);
  void update(const std::vector<Csr_PsmSloshingDAO*>& records);
  void selectAll(std::list<Csr_PsmSloshingDAO*>& records);
  void selectById(std::int64_t id, std::list<Csr_PsmSloshingDAO*>& records);
  void selectByOwner(int ownerId, int ownerKind, std::list<Csr_PsmSloshingDAO*>& records);

 private:
  void readRows(SQLite::Statement& query, std::list<Csr_PsmSloshingDAO*>& records);

  SQLite::Database db_;
  SQLite::Statement insert_;
  SQLite::Statement update_;
  SQLite::Statement selectAll_;
  SQLite::Statement selectById_;
  SQLite::Statement selectByOwner_;
};

}  // namespace MarvaneSpace
