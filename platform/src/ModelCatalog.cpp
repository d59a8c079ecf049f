/*
 * Stores data models as rows of two tables and rebuilds them from there. Versions are not stored
 * on their own: they come from the number that ends a table or column name, so one stored model
 * yields each version by filtering. Reads start in readModel() and go on to newestVersion() or
 * modelAtVersion(), while writeModel() replaces a model whole. Apart from that, a list guarded by
 * a mutex tells which open core is the current catalog.
 */
#include "ModelCatalog.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <vector>

#include "MVNService/StringHelper.h"
#include "SessionCore.h"

namespace MarvaneSpace {
namespace {

std::mutex catalogMutex;
std::vector<SessionCore*> catalogs;  // most recent last

// Binds without copying, so the text must stay alive and unchanged until the statement has been
// stepped and is reset or bound anew.
void bindText(sqlite3_stmt* stmt, int index, const std::string& text) {
  sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

std::string textAt(sqlite3_stmt* stmt, int index) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, index));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, index))) : std::string();
}

ResultMsg notACatalog(const SessionCore& catalog, const ResultMsg& cause) {
  return {cause.code, "not a configuration database: " + catalog.path + " (" + cause.message + ")"};
}

}  // namespace

const char* const kCatalogTablesSql =
    "CREATE TABLE MVN_Model (modelName TEXT PRIMARY KEY, modelCode TEXT NOT NULL);"
    "CREATE TABLE MVN_ModelColumn (modelName TEXT NOT NULL, tableName TEXT NOT NULL, "
    "position INTEGER NOT NULL, columnName TEXT NOT NULL, kind INTEGER NOT NULL, "
    "PRIMARY KEY (modelName, tableName, position))";

// Takes the digits after the last underscore: "Pump_12" gives 12. Without an underscore, with
// nothing after it or with any other character there, as in "Pump_" or "Pump_a1", the result is 0,
// and such a name belongs to every version.
int versionOfInnerName(const std::string& innerName) {
  const std::size_t underscore = innerName.rfind('_');
  if (underscore == std::string::npos || underscore + 1 == innerName.size()) return 0;
  for (std::size_t i = underscore + 1; i < innerName.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(innerName[i]))) return 0;
  }
  return StringHelper::string2int(innerName.substr(underscore + 1));
}

// At version 2 the tables T_1 and T_2 stay and T_3 goes with all its columns; inside T_1 a column
// c_3 goes too. A table that is kept may end up without columns.
ModelSchema modelAtVersion(const ModelSchema& model, int versionNo) {
  ModelSchema atVersion{model.modelName, model.modelCode, {}};
  for (const TableSchema& table : model.tables) {
    if (versionOfInnerName(table.name) > versionNo) continue;
    TableSchema kept{table.name, {}};
    for (const ColumnSchema& column : table.columns) {
      if (versionOfInnerName(column.name) <= versionNo) kept.columns.push_back(column);
    }
    atVersion.tables.push_back(std::move(kept));
  }
  return atVersion;
}

int newestVersion(const ModelSchema& model) {
  int newest = 0;
  for (const TableSchema& table : model.tables) {
    newest = std::max(newest, versionOfInnerName(table.name));
    for (const ColumnSchema& column : table.columns) newest = std::max(newest, versionOfInnerName(column.name));
  }
  return newest;
}

// A name wins over a code: the code counts only when no model bears that name. The left join still
// returns a model without columns, as one row whose column fields are NULL. Finding no model is
// not an error and leaves modelName empty.
ResultMsg readModel(SessionCore& catalog, const std::string& nameOrCode, ModelSchema& model) {
  sqlite3_stmt* stmt = nullptr;
  ResultMsg result = catalog.prepare(
      "SELECT m.modelName, m.modelCode, c.tableName, c.columnName, c.kind FROM MVN_Model m "
      "LEFT JOIN MVN_ModelColumn c ON c.modelName = m.modelName "
      "WHERE m.modelName = ?1 OR (m.modelCode = ?1 AND NOT EXISTS "
      "(SELECT 1 FROM MVN_Model n WHERE n.modelName = ?1)) ORDER BY m.modelName, c.tableName, c.position",
      stmt);
  if (result.code != 0) return notACatalog(catalog, result);
  bindText(stmt, 1, nameOrCode);
  model = ModelSchema{};
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    // Rows are sorted by model name, so the first model is complete once another name appears; of
    // A and B under one code, A is returned.
    if (!model.modelName.empty() && model.modelName != textAt(stmt, 0)) break;  // a code shared by two
    model.modelName = textAt(stmt, 0);
    model.modelCode = textAt(stmt, 1);
    if (sqlite3_column_type(stmt, 2) == SQLITE_NULL) continue;
    const std::string tableName = textAt(stmt, 2);
    // The sort also puts the rows of one table side by side, so a look at the last table is
    // enough. Tables come back in name order, whatever order they were written in.
    if (model.tables.empty() || model.tables.back().name != tableName) model.tables.push_back({tableName, {}});
    model.tables.back().columns.push_back({textAt(stmt, 3), sqlite3_column_int(stmt, 4)});
  }
  sqlite3_reset(stmt);
  // rc is still SQLITE_ROW when the loop stopped at a second model, which is no failure.
  if (rc != SQLITE_DONE && rc != SQLITE_ROW) return catalog.error(rc, "cannot read the model " + nameOrCode);
  return {};
}

ResultMsg maxModelVersion(SessionCore& catalog, const std::string& nameOrCode, int& versionNo) {
  ModelSchema model;
  ResultMsg result = readModel(catalog, nameOrCode, model);
  if (result.code != 0) return result;
  versionNo = model.modelName.empty() ? 0 : newestVersion(model);
  return {};
}

ResultMsg readModelVersion(SessionCore& catalog, const std::string& nameOrCode, int versionNo,
                           ModelSchema& model) {
  ModelSchema whole;
  ResultMsg result = readModel(catalog, nameOrCode, whole);
  if (result.code != 0) return result;
  if (whole.modelName.empty()) return {1, "the configuration database holds no model " + nameOrCode};
  // A model whose names carry no number has 0 as its newest version, so every versionNo is refused
  // for it.
  if (versionNo < 1 || versionNo > newestVersion(whole)) {
    return {1, "the configuration database holds no version " + StringHelper::int2String(versionNo) +
                   " of the model " + nameOrCode};
  }
  model = modelAtVersion(whole, versionNo);
  return {};
}

// The old column rows are deleted first, so that columns absent from the new definition do not
// linger. No transaction is opened here: the caller must hold one for the steps to be stored
// together.
ResultMsg writeModel(SessionCore& catalog, const ModelSchema& model) {
  if (model.modelName.empty()) return {1, "a model needs a name"};
  ResultMsg checked = checkSchemaNames(model.tables);
  if (checked.code != 0) return checked;
  const std::vector<BoundValue> name{BoundValue::textOf(model.modelName)};
  const std::vector<BoundValue> row{BoundValue::textOf(model.modelName), BoundValue::textOf(model.modelCode)};
  sqlite3_stmt* stmt = nullptr;
  for (const auto& [sql, values] : {std::make_pair("DELETE FROM MVN_ModelColumn WHERE modelName = ?1", &name),
                                    std::make_pair("INSERT OR REPLACE INTO MVN_Model VALUES (?1, ?2)", &row)}) {
    ResultMsg result = catalog.prepareBound(sql, *values, stmt);
    if (result.code != 0) return notACatalog(catalog, result);
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    if (rc != SQLITE_DONE) return catalog.writeFailed(rc, "cannot record the model " + model.modelName);
  }
  ResultMsg result = catalog.prepare("INSERT INTO MVN_ModelColumn VALUES (?1, ?2, ?3, ?4, ?5)", stmt);
  if (result.code != 0) return result;
  for (const TableSchema& table : model.tables) {
    int position = 0;
    for (const ColumnSchema& column : table.columns) {
      bindText(stmt, 1, model.modelName);
      bindText(stmt, 2, table.name);
      // position starts at 0 again in each table. Together with the model and table names it forms
      // the primary key, and readModel() sorts by it to restore the column order.
      sqlite3_bind_int(stmt, 3, position++);
      bindText(stmt, 4, column.name);
      sqlite3_bind_int(stmt, 5, column.kind);
      const int rc = sqlite3_step(stmt);
      sqlite3_reset(stmt);
      if (rc != SQLITE_DONE) return catalog.writeFailed(rc, "cannot record the model " + model.modelName);
    }
  }
  return {};
}

void registerCatalog(SessionCore* core) {
  std::lock_guard<std::mutex> lock(catalogMutex);
  // Removing before adding keeps a core in the list once and moves it to the end: with A and B
  // listed, registering A again gives B, A.
  catalogs.erase(std::remove(catalogs.begin(), catalogs.end(), core), catalogs.end());
  catalogs.push_back(core);
}

// Has no effect on a core that was never registered, so ~SessionCore() can call it for any core.
void unregisterCatalog(SessionCore* core) {
  std::lock_guard<std::mutex> lock(catalogMutex);
  catalogs.erase(std::remove(catalogs.begin(), catalogs.end(), core), catalogs.end());
}

SessionCore* currentCatalog() {
  std::lock_guard<std::mutex> lock(catalogMutex);
  // The pointer is not owned and is valid only while that core lives.
  return catalogs.empty() ? nullptr : catalogs.back();
}

}  // namespace MarvaneSpace
