#pragma once

// The raw road: the work of each case written directly against the SQLite
// C API, as a careful host would write it without the library: statements
// prepared once, one transaction where the library has one, and the
// platform's settings (rollback journal, synchronous=FULL, busy timeout).

#include <sqlite3.h>

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "rulecheck/Csr_PsmSloshingDAO.h"

namespace MarvaneSpace {

// One column of "T_Csr_PsmSloshing_2" and the field it fills; the name
// column has no field of its own and fills DAO::name.
struct RawField {
  enum Kind { kInteger, kDouble, kText, kName };

  explicit RawField(const char* column) : name(column), kind(kName) {}
  RawField(const char* column, int Csr_PsmSloshingDAO::*field) : name(column), kind(kInteger), integer(field) {}
  RawField(const char* column, double Csr_PsmSloshingDAO::*field) : name(column), kind(kDouble), real(field) {}
  RawField(const char* column, std::string Csr_PsmSloshingDAO::*field) : name(column), kind(kText), text(field) {}

  // The text of a kText or kName column.
  const std::string& textIn(const Csr_PsmSloshingDAO& record) const { return kind == kName ? record.name : record.*text; }
  std::string& textIn(Csr_PsmSloshingDAO& record) const { return kind == kName ? record.name : record.*text; }

  const char* name;
  Kind kind;
  int Csr_PsmSloshingDAO::*integer = nullptr;
  double Csr_PsmSloshingDAO::*real = nullptr;
  std::string Csr_PsmSloshingDAO::*text = nullptr;
};

// The columns in the table's order. Checked against the library's own
// declaration at start-up, so that both roads move the same columns.
const std::vector<RawField>& sloshingFields();
void checkFieldsAgainstLibrary();

// The statements both direct roads run: every column by position, "?"
// parameters in the columns' order (the update's id last), and the reads
// in id order with the WHERE clauses below.
std::string sloshingInsertSql();
std::string sloshingUpdateSql();
std::string sloshingSelectSql(const std::string& where);
constexpr const char* kWhereId = " WHERE id = ?1";
constexpr const char* kWhereOwner = " WHERE CSectionID_2 = ?1 AND COwnerType_6 = ?2";
// The settings the platform opens its files with.
constexpr int kBusyTimeoutMs = 2000;
constexpr const char* kJournalPragma = "PRAGMA journal_mode=DELETE";
constexpr const char* kSynchronousPragma = "PRAGMA synchronous=FULL";

// A connection opened the way the platform opens its files. Throws
// std::runtime_error on any SQLite failure.
class RawDatabase {
 public:
  explicit RawDatabase(const std::string& path);
  ~RawDatabase();
  RawDatabase(const RawDatabase&) = delete;
  RawDatabase& operator=(const RawDatabase&) = delete;

  void exec(const char* sql);

  // Inserts every record and returns the new ids in order; `oneTransaction`
  // false commits each insert on its own.
  std::vector<std::int64_t> insert(const std::vector<Csr_PsmSloshingDAO*>& records, bool oneTransaction);
  // Updates the row of every record by its id in one transaction.
  void update(const std::vector<Csr_PsmSloshingDAO*>& records);
  // Appends a new record per row, in id order.
  void selectAll(std::list<Csr_PsmSloshingDAO*>& records);
  void selectById(std::int64_t id, std::list<Csr_PsmSloshingDAO*>& records);
  void selectByOwner(int ownerId, int ownerKind, std::list<Csr_PsmSloshingDAO*>& records);

 private:
  void close();
  sqlite3_stmt* prepare(const std::string& sql);
  void step(sqlite3_stmt* stmt, const char* what);
  void readRows(sqlite3_stmt* stmt, std::list<Csr_PsmSloshingDAO*>& records);
  [[noreturn]] void fail(const char* what);

  sqlite3* db_ = nullptr;
  // Prepared once, when the connection opens.
  sqlite3_stmt* insert_ = nullptr;
  sqlite3_stmt* update_ = nullptr;
  sqlite3_stmt* selectAll_ = nullptr;
  sqlite3_stmt* selectById_ = nullptr;
  sqlite3_stmt* selectByOwner_ = nullptr;
};

}  // namespace MarvaneSpace
