#pragma once

// The road through SQLiteCpp, as its documentation has a host use it: one
// SQLite::Statement per statement, prepared once, with bind, exec and reset,
// and a SQLite::Transaction where the library has one. The same statements,
// settings and records as the raw road (RawSloshing.h).
//
// Texts are bound in one of the two ways the documentation gives: `bind`,
// which copies each text, or `bindNoCopy`, for a caller that keeps the text
// alive and unchanged while the statement uses it, as the raw road does.

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "rulecheck/Csr_PsmSloshingDAO.h"

namespace MarvaneSpace {

enum class TextBinding { kCopy, kNoCopy };

// Throws SQLite::Exception on any SQLite failure.
class SqliteCppDatabase {
 public:
  SqliteCppDatabase(const std::string& path, TextBinding texts);

  std::vector<std::int64_t> insert(const std::vector<Csr_PsmSloshingDAO*>& records, bool oneTransaction);
  void update(const std::vector<Csr_PsmSloshingDAO*>& records);
  void selectAll(std::list<Csr_PsmSloshingDAO*>& records);
  void selectById(std::int64_t id, std::list<Csr_PsmSloshingDAO*>& records);
  void selectByOwner(int ownerId, int ownerKind, std::list<Csr_PsmSloshingDAO*>& records);

 private:
  void readRows(SQLite::Statement& query, std::list<Csr_PsmSloshingDAO*>& records);

  void bindRecord(SQLite::Statement& statement, const Csr_PsmSloshingDAO& record);

  TextBinding texts_;
  SQLite::Database db_;
  SQLite::Statement insert_;
  SQLite::Statement update_;
  SQLite::Statement selectAll_;
  SQLite::Statement selectById_;
  SQLite::Statement selectByOwner_;
};

}  // namespace MarvaneSpace
