/*
 * Reads and writes the sloshing table through the plain SQLite C API, as the base the other roads
 * are measured against. One ordered field list drives the column lists and placeholders of the
 * SQL, the binding of a record and the reading of a row, so a position means the same column in
 * each. RawDatabase prepares its five statements once at opening, and its inserts, updates and
 * selects then bind, step and reset them. SQLite errors end in fail, which throws with SQLite's
 * message.
 */
#include "RawSloshing.h"

#include <stdexcept>

#include "core/TableRegistry.h"

namespace MarvaneSpace {
namespace {

constexpr const char* kTable = "T_Csr_PsmSloshing_2";

void bindField(sqlite3_stmt* stmt, int index, const RawField& field, const Csr_PsmSloshingDAO& record) {
  switch (field.kind) {
    case RawField::kInteger: sqlite3_bind_int(stmt, index, record.*field.integer); break;
    case RawField::kDouble: sqlite3_bind_double(stmt, index, record.*field.real); break;
    case RawField::kText:
    case RawField::kName: {
      const std::string& text = field.textIn(record);
      // SQLITE_STATIC makes SQLite use the string in place without copying it, so the record must
      // stay unchanged until the statement has been stepped. insert and update step right after
      // binding, and the next record's binding replaces the pointer before it is read again. The
      // byte count is passed, so SQLite does not search for a terminator.
      sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
      break;
    }
  }
}

void bindRecord(sqlite3_stmt* stmt, const Csr_PsmSloshingDAO& record) {
  // SQLite numbers parameters from 1 but result columns from 0.
  int index = 1;
  for (const RawField& field : sloshingFields()) bindField(stmt, index++, field, record);
}

void readText(sqlite3_stmt* stmt, int index, std::string& text) {
  const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(stmt, index));
  // A NULL column gives a null pointer and a length of 0, which becomes an empty string.
  // sqlite3_column_bytes is asked after sqlite3_column_text, so the length is that of the UTF-8
  // text just returned.
  text.assign(chars ? chars : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, index)));
}

void readField(sqlite3_stmt* stmt, int index, const RawField& field, Csr_PsmSloshingDAO& record) {
  switch (field.kind) {
    case RawField::kInteger: record.*field.integer = sqlite3_column_int(stmt, index); break;
    case RawField::kDouble: record.*field.real = sqlite3_column_double(stmt, index); break;
    case RawField::kText:
    case RawField::kName: readText(stmt, index, field.textIn(record)); break;
  }
}

int libraryKind(RawField::Kind kind) {
  switch (kind) {
    case RawField::kInteger: return kColumnInteger;
    case RawField::kDouble: return kColumnDouble;
    default: return kColumnText;
  }
}

std::string columnList() {
  std::string list;
  for (const RawField& field : sloshingFields()) {
    if (!list.empty()) list += ", ";
    list += field.name;
  }
  return list;
}

}  // namespace

std::string sloshingInsertSql() {
  std::string params;
  // The first placeholder has no comma before it: three fields would give "?, ?, ?". The id is
  // left out of the statement, so SQLite assigns it on insert.
  for (std::size_t i = 0; i < sloshingFields().size(); ++i) params += i ? ", ?" : "?";
  return std::string("INSERT INTO ") + kTable + " (" + columnList() + ") VALUES (" + params + ")";
}

std::string sloshingUpdateSql() {
  std::string assignments;
  for (const RawField& field : sloshingFields()) {
    assignments += (assignments.empty() ? "" : ", ") + std::string(field.name) + " = ?";
  }
  // The id parameter follows those of the fields; with the 66 fields listed below it is number 67,
  // which update binds last.
  return std::string("UPDATE ") + kTable + " SET " + assignments + " WHERE id = ?";
}

std::string sloshingSelectSql(const std::string& where) {
  // The where text is joined straight to the table name, so a non-empty clause has to begin with a
  // space. The order by id lets the results of different roads be compared one by one.
  return "SELECT id, " + columnList() + " FROM " + kTable + where + " ORDER BY id";
}

const std::vector<RawField>& sloshingFields() {
  // Built on first use and shared by reference afterwards. The order is not free:
  // checkFieldsAgainstLibrary compares it position by position with the library's columns. The id
  // is not in the list, so selects, updates and reads handle it separately.
  static const std::vector<RawField> fields{
      {"CFbdg_2", &Csr_PsmSloshingDAO::Fbdg},
      {"CL_trip_2", &Csr_PsmSloshingDAO::L_trip},
      {"CMaterialID_Plate_27", &Csr_PsmSloshingDAO::MaterialID_Plate},
      {"CMaterialID_Stiff_27", &Csr_PsmSloshingDAO::MaterialID_Stiff},
      {"CMaterialid_Trip_27", &Csr_PsmSloshingDAO::Materialid_Trip},
      RawField{"CName_2"},
      {"COwnerType_6", &Csr_PsmSloshingDAO::OwnerType},
      {"CPh0_2", &Csr_PsmSloshingDAO::Ph0},
      {"CPh1_2", &Csr_PsmSloshingDAO::Ph1},
      {"CPh2_2", &Csr_PsmSloshingDAO::Ph2},
      {"CPh3_2", &Csr_PsmSloshingDAO::Ph3},
      {"CPlate_k_2", &Csr_PsmSloshingDAO::Plate_k},
      {"CPlate_yield_2", &Csr_PsmSloshingDAO::Plate_yield},
      {"CPlp0_2", &Csr_PsmSloshingDAO::Plp0},
      {"CPlp1_2", &Csr_PsmSloshingDAO::Plp1},
      {"CPlp2_2", &Csr_PsmSloshingDAO::Plp2},
      {"CPlp3_2", &Csr_PsmSloshingDAO::Plp3},
      {"CProfileID1_27", &Csr_PsmSloshingDAO::ProfileID1},
      {"CProfileID2_27", &Csr_PsmSloshingDAO::ProfileID2},
      {"CProfileID3_27", &Csr_PsmSloshingDAO::ProfileID3},
      {"CProfileID_Trip_33", &Csr_PsmSloshingDAO::ProfileID_Trip},
      {"CPs0_2", &Csr_PsmSloshingDAO::Ps0},
      {"CPs1_2", &Csr_PsmSloshingDAO::Ps1},
      {"CPs2_2", &Csr_PsmSloshingDAO::Ps2},
      {"CPs3_2", &Csr_PsmSloshingDAO::Ps3},
      {"CPslosh_index_2", &Csr_PsmSloshingDAO::Pslosh_index},
      {"CPsloshmax_2", &Csr_PsmSloshingDAO::Psloshmax},
      {"CPsm_web_height_2", &Csr_PsmSloshingDAO::Psm_web_height},
      {"CPsm_web_thick_2", &Csr_PsmSloshingDAO::Psm_web_thick},
      {"CPz0_2", &Csr_PsmSloshingDAO::Pz0},
      {"CPz1_2", &Csr_PsmSloshingDAO::Pz1},
      {"CPz2_2", &Csr_PsmSloshingDAO::Pz2},
      {"CPz3_2", &Csr_PsmSloshingDAO::Pz3},
      {"CS_trip_2", &Csr_PsmSloshingDAO::S_trip},
      {"CSectionID_2", &Csr_PsmSloshingDAO::SectionID},
      {"CSgrd_2", &Csr_PsmSloshingDAO::Sgrd},
      {"CSh0_2", &Csr_PsmSloshingDAO::Sh0},
      {"CSh1_2", &Csr_PsmSloshingDAO::Sh1},
      {"CSh2_2", &Csr_PsmSloshingDAO::Sh2},
      {"CSlbdg0_2", &Csr_PsmSloshingDAO::Slbdg0},
      {"CSlbdg1_2", &Csr_PsmSloshingDAO::Slbdg1},
      {"CSlbdg2_2", &Csr_PsmSloshingDAO::Slbdg2},
      {"CSs0_2", &Csr_PsmSloshingDAO::Ss0},
      {"CSs1_2", &Csr_PsmSloshingDAO::Ss1},
      {"CSs2_2", &Csr_PsmSloshingDAO::Ss2},
      {"CStf1paravalue_2", &Csr_PsmSloshingDAO::Stf1paravalue},
      {"CStf2paravalue_2", &Csr_PsmSloshingDAO::Stf2paravalue},
      {"CStf3paravalue_2", &Csr_PsmSloshingDAO::Stf3paravalue},
      {"CStfdimension1_2", &Csr_PsmSloshingDAO::Stfdimension1},
      {"CStfdimension2_2", &Csr_PsmSloshingDAO::Stfdimension2},
      {"CStfdimension3_2", &Csr_PsmSloshingDAO::Stfdimension3},
      {"CStiff_k_2", &Csr_PsmSloshingDAO::Stiff_k},
      {"CStiff_yield_2", &Csr_PsmSloshingDAO::Stiff_yield},
      {"CSwf_2", &Csr_PsmSloshingDAO::Swf},
      {"CSz0_2", &Csr_PsmSloshingDAO::Sz0},
      {"CSz1_2", &Csr_PsmSloshingDAO::Sz1},
      {"CSz2_2", &Csr_PsmSloshingDAO::Sz2},
      {"CTankID_2", &Csr_PsmSloshingDAO::TankID},
      {"CTankName_2", &Csr_PsmSloshingDAO::TankName},
      {"CTca_2", &Csr_PsmSloshingDAO::Tca},
      {"CTrip_h_2", &Csr_PsmSloshingDAO::Trip_h},
      {"CTrip_k_6", &Csr_PsmSloshingDAO::Trip_k},
      {"CTrip_yield_6", &Csr_PsmSloshingDAO::Trip_yield},
      {"CTripdimension_2", &Csr_PsmSloshingDAO::Tripdimension},
      {"CTripparavalue_2", &Csr_PsmSloshingDAO::Tripparavalue},
      {"CWeb_stiff_type_2", &Csr_PsmSloshingDAO::Web_stiff_type}};
  return fields;
}

void checkFieldsAgainstLibrary() {
  const RegisteredTable* table = TableRegistry::find("Csr_PsmSloshingDAO");
  if (!table || table->innerName != kTable) throw std::runtime_error("the library declares no table " + std::string(kTable));
  const std::vector<RawField>& fields = sloshingFields();
  // The sizes are compared first, so that the loop cannot index past the shorter list; same in its
  // condition stops it at the first difference.
  bool same = table->columns.size() == fields.size();
  for (std::size_t i = 0; same && i < fields.size(); ++i) {
    same = table->columns[i].name == fields[i].name && table->columns[i].kind == libraryKind(fields[i].kind);
  }
  if (!same) throw std::runtime_error("the raw column list differs from the library's " + std::string(kTable));
}

RawDatabase::RawDatabase(const std::string& path) try {
  // Without SQLITE_OPEN_CREATE a missing file is an error, not a new empty database.
  // SQLITE_OPEN_NOMUTEX drops SQLite's own locking of the connection, so only one thread at a time
  // may use it.
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    fail("cannot open the file");
  }
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  exec(kJournalPragma);
  exec(kSynchronousPragma);
  insert_ = prepare(sloshingInsertSql());
  update_ = prepare(sloshingUpdateSql());
  selectAll_ = prepare(sloshingSelectSql(""));
  selectById_ = prepare(sloshingSelectSql(kWhereId));
  selectByOwner_ = prepare(sloshingSelectSql(kWhereOwner));
} catch (...) {
  close();
  throw;
}

RawDatabase::~RawDatabase() { close(); }

void RawDatabase::close() {
  // Statements are finalized before the connection is closed, because sqlite3_close_v2 keeps a
  // connection alive while statements remain. Finalizing a null statement does nothing.
  for (sqlite3_stmt* stmt : {insert_, update_, selectAll_, selectById_, selectByOwner_}) sqlite3_finalize(stmt);
  sqlite3_close_v2(db_);
}

void RawDatabase::fail(const char* what) {
  throw std::runtime_error(std::string("raw SQLite: ") + what + ": " + (db_ ? sqlite3_errmsg(db_) : "no connection"));
}

void RawDatabase::exec(const char* sql) {
  if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail(sql);
}

sqlite3_stmt* RawDatabase::prepare(const std::string& sql) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) !=
      SQLITE_OK) {
    fail("cannot prepare a statement");
  }
  return stmt;
}

void RawDatabase::step(sqlite3_stmt* stmt, const char* what) {
  const int rc = sqlite3_step(stmt);
  // The result is kept before the reset, which makes the statement ready for new bindings.
  // Anything but SQLITE_DONE is a failure, a returned row included.
  sqlite3_reset(stmt);
  if (rc != SQLITE_DONE) fail(what);
}

std::vector<std::int64_t> RawDatabase::insert(const std::vector<Csr_PsmSloshingDAO*>& records, bool oneTransaction) {
  std::vector<std::int64_t> ids;
  ids.reserve(records.size());
  // IMMEDIATE takes the write lock at once, so a busy file shows up here and not at a later
  // insert. Without the transaction each insert commits by itself.
  if (oneTransaction) exec("BEGIN IMMEDIATE");
  for (const Csr_PsmSloshingDAO* record : records) {
    bindRecord(insert_, *record);
    step(insert_, "cannot insert");
    ids.push_back(sqlite3_last_insert_rowid(db_));
  }
  if (oneTransaction) exec("COMMIT");
  return ids;
}

void RawDatabase::update(const std::vector<Csr_PsmSloshingDAO*>& records) {
  const int idIndex = static_cast<int>(sloshingFields().size()) + 1;
  exec("BEGIN IMMEDIATE");
  for (const Csr_PsmSloshingDAO* record : records) {
    bindRecord(update_, *record);
    sqlite3_bind_int(update_, idIndex, record->id);
    step(update_, "cannot update");
    // An UPDATE whose id matches no row still ends in SQLITE_DONE; the count of changed rows is
    // what reveals it.
    if (sqlite3_changes(db_) != 1) fail("no row to update");
  }
  exec("COMMIT");
}

void RawDatabase::readRows(sqlite3_stmt* stmt, std::list<Csr_PsmSloshingDAO*>& records) {
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    // The record passes to the caller, who has to free it; it is appended to what the list already
    // holds.
    auto* record = new Csr_PsmSloshingDAO();
    record->id = sqlite3_column_int(stmt, 0);
    int index = 1;
    for (const RawField& field : sloshingFields()) readField(stmt, index++, field, *record);
    records.push_back(record);
  }
  // The reset also ends the read, which would otherwise stay open on the file if a step had
  // failed.
  sqlite3_reset(stmt);
  if (rc != SQLITE_DONE) fail("cannot read");
}

void RawDatabase::selectAll(std::list<Csr_PsmSloshingDAO*>& records) { readRows(selectAll_, records); }

void RawDatabase::selectById(std::int64_t id, std::list<Csr_PsmSloshingDAO*>& records) {
  sqlite3_bind_int64(selectById_, 1, id);
  readRows(selectById_, records);
}

void RawDatabase::selectByOwner(int ownerId, int ownerKind, std::list<Csr_PsmSloshingDAO*>& records) {
  sqlite3_bind_int(selectByOwner_, 1, ownerId);
  sqlite3_bind_int(selectByOwner_, 2, ownerKind);
  readRows(selectByOwner_, records);
}

}  // namespace MarvaneSpace
