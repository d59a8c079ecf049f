/*
 * Runs the sloshing inserts, updates and reads through SQLiteCpp on one connection whose
 * statements are prepared at construction and reused by each call. Writes go through bindRecord
 * and reads through readRows, both of which walk sloshingFields(), so its order must match the
 * column order of the SQL. Each use of a statement ends with a reset, which leaves it ready for
 * the next binding.
 */
#include "SqliteCppSloshing.h"

#include <SQLiteCpp/Transaction.h>

#include <stdexcept>

#include "RawSloshing.h"

namespace MarvaneSpace {
namespace {

SQLite::Database openedLikeThePlatform(const std::string& path) {
  // Without OPEN_CREATE a missing file is an error, and OPEN_NOMUTEX means that two threads must
  // not use the connection at once.
  SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX, kBusyTimeoutMs);
  db.exec(kJournalPragma);
  db.exec(kSynchronousPragma);
  return db;
}

}  // namespace

SqliteCppDatabase::SqliteCppDatabase(const std::string& path, TextBinding texts)
    : texts_(texts),
      db_(openedLikeThePlatform(path)),
      insert_(db_, sloshingInsertSql()),
      update_(db_, sloshingUpdateSql()),
      selectAll_(db_, sloshingSelectSql("")),
      selectById_(db_, sloshingSelectSql(kWhereId)),
      selectByOwner_(db_, sloshingSelectSql(kWhereOwner)) {}

// Parameters count from 1. With kNoCopy the statement keeps pointers into the record's strings, so
// the record must stay alive and unchanged until the statement has run.
void SqliteCppDatabase::bindRecord(SQLite::Statement& statement, const Csr_PsmSloshingDAO& record) {
  int index = 1;
  for (const RawField& field : sloshingFields()) {
    switch (field.kind) {
      case RawField::kInteger: statement.bind(index, record.*field.integer); break;
      case RawField::kDouble: statement.bind(index, record.*field.real); break;
      case RawField::kText:
      case RawField::kName:
        if (texts_ == TextBinding::kNoCopy) statement.bindNoCopy(index, field.textIn(record));
        else statement.bind(index, field.textIn(record));
        break;
    }
    ++index;
  }
}

std::vector<std::int64_t> SqliteCppDatabase::insert(const std::vector<Csr_PsmSloshingDAO*>& records,
                                                    bool oneTransaction) {
  std::vector<std::int64_t> ids;
  ids.reserve(records.size());
  const auto insertAll = [&] {
    for (const Csr_PsmSloshingDAO* record : records) {
      bindRecord(insert_, *record);
      insert_.exec();
      // SQLite refuses new bindings on a statement that has been stepped and not reset.
      insert_.reset();
      ids.push_back(db_.getLastInsertRowid());
    }
  };
  if (oneTransaction) {
    // IMMEDIATE takes the write lock at the start; an exception before commit() rolls back every
    // insert when the transaction is destroyed.
    SQLite::Transaction transaction(db_, SQLite::TransactionBehavior::IMMEDIATE);
    insertAll();
    transaction.commit();
  } else {
    insertAll();
  }
  return ids;
}

void SqliteCppDatabase::update(const std::vector<Csr_PsmSloshingDAO*>& records) {
  // The id follows the columns: with 10 fields they take 1 to 10 and the id takes 11.
  const int idIndex = static_cast<int>(sloshingFields().size()) + 1;
  SQLite::Transaction transaction(db_, SQLite::TransactionBehavior::IMMEDIATE);
  for (const Csr_PsmSloshingDAO* record : records) {
    bindRecord(update_, *record);
    update_.bind(idIndex, record->id);
    const int changed = update_.exec();
    update_.reset();
    // An id without a row changes 0 rows; the throw skips commit(), so the earlier updates of this
    // call are undone too.
    if (changed != 1) throw std::runtime_error("SQLiteCpp: no row to update");
  }
  transaction.commit();
}

// Appends to `records` without clearing it; the caller owns the new objects. Column 0 is the id,
// so the fields start at 1.
void SqliteCppDatabase::readRows(SQLite::Statement& query, std::list<Csr_PsmSloshingDAO*>& records) {
  while (query.executeStep()) {
    auto* record = new Csr_PsmSloshingDAO();
    record->id = query.getColumn(0).getInt();
    int index = 1;
    for (const RawField& field : sloshingFields()) {
      const SQLite::Column column = query.getColumn(index++);
      switch (field.kind) {
        case RawField::kInteger: record->*field.integer = column.getInt(); break;
        case RawField::kDouble: record->*field.real = column.getDouble(); break;
        case RawField::kText:
        case RawField::kName: field.textIn(*record) = column.getString(); break;
      }
    }
    records.push_back(record);
  }
  // Ends the read, so the statement no longer holds its lock on the file.
  query.reset();
}

void SqliteCppDatabase::selectAll(std::list<Csr_PsmSloshingDAO*>& records) { readRows(selectAll_, records); }

void SqliteCppDatabase::selectById(std::int64_t id, std::list<Csr_PsmSloshingDAO*>& records) {
  selectById_.bind(1, id);
  readRows(selectById_, records);
}

void SqliteCppDatabase::selectByOwner(int ownerId, int ownerKind, std::list<Csr_PsmSloshingDAO*>& records) {
  selectByOwner_.bind(1, ownerId);
  selectByOwner_.bind(2, ownerKind);
  readRows(selectByOwner_, records);
}

}  // namespace MarvaneSpace
