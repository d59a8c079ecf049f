#pragma once

#include <functional>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "MVNService/MVNExport.h"
#include "MVNService/ModelSchema.h"
#include "MVNService/PlatformTypes.h"
#include "MVNService/dataManager.h"

struct sqlite3_stmt;

namespace MarvaneSpace {

class RowValues;
class StoredRow;
struct TableInfo;
struct RowStatement;
struct SessionCore;

// Reads and changes the rows of one session's file. Conditions name stored
// columns ("id" or a column of the table); their operation must be one of
// = <> != < <= > >= like (any blanks around it, any letter case); their value
// is bound as a parameter, never spliced into the statement: a value in
// single quotes is a text whose doubled quotes stand for one, any other
// value must be a number. Connectors are "and" or "or" (any blanks, any
// case), none on the last condition. An order names stored columns, joined
// by ",", in any letter case, and the direction asc or desc; rows that agree
// in them come in the order they were stored. Anything else is refused with
// a message naming it, and nothing runs. Changes stay pending until the
// session commits.
class MVN_SERVICE_API InstanceDataManager : public dataManager {
 public:
  ~InstanceDataManager() override;

  // Ids are ints above 0. A row stored with another id (by another tool)
  // is never read: the reads leave it out and fail, after the other rows.
  // An insert whose id would lie past the int range is undone and fails.

  // Inserts one row (`mode` is reserved and ignored).
  ResultMsg addITableData(ITableData row, int mode);
  // Appends to `rows` every row of `table` meeting `conditions`, each with
  // "id" and every stored column under its stored name. `order` may be null.
  ResultMsg getITableData(std::string table, std::list<IQueryCondition> conditions,
                          std::list<ITableData>& rows, IOrderClause* order);
  // The rows getITableData would append, handed one at a time to `onRow`
  // as they are stored, before their values are written as text; a large
  // result then needs no memory of its own. Stops after a row for which
  // `onRow` gives false.
  ResultMsg readStoredRows(const std::string& table, const std::list<IQueryCondition>& conditions,
                           IOrderClause* order, const std::function<bool(const StoredRow&)>& onRow);
  // Whether a row of `table` meets `conditions`, without reading its values.
  ResultMsg hasITableData(const std::string& table, const std::list<IQueryCondition>& conditions, bool& found);
  // Writes the row's columns into every row meeting `conditions`.
  ResultMsg updateITableData(ITableData row, std::list<IQueryCondition> conditions);
  // addITableData and updateITableData of a row given by its values, which
  // then need not be written as text and read back.
  ResultMsg addRowValues(const RowValues& row);
  ResultMsg updateRowValues(const RowValues& row, const std::list<IQueryCondition>& conditions);
  ResultMsg deleteITableDataById(std::string table, int id);
  ResultMsg deleteITableDataAll(std::string table);
  ResultMsg deleteITableDataByCondition(std::string table, std::list<IQueryCondition> conditions);

  // Resolves a column name written without its version suffix, in any letter
  // case ("CsectionID" gives "CSectionID_2"); of two such columns the first
  // in the table's order wins. Leaves `innerName` empty and fails when no
  // column matches.
  ResultMsg getMNormalColInnerNameByName(std::string table, std::string name,
                                         std::string& innerName);

  // Reads a blob of the row `id`. `count` receives the number of elements
  // (bytes of a character blob, doubles of a double blob) and `data` a
  // buffer that this manager owns until its next blob read or its deletion;
  // an empty blob gives a null buffer and count 0.
  ResultMsg getIBlobTableData(std::string table, std::string column, int id, double*& data,
                              int& count);
  // Replaces a blob of the row `id` with `count` elements read from `data`.
  ResultMsg updateIBlobTableData(std::string table, std::string column, double* data, int count,
                                 int id);

  // Loads metaDataCache with the tables and columns the file holds.
  ResultMsg initialMetaDataCache();

  // Creates the file `model.filePath` holding the tables of the model
  // version named, read from this manager's configuration database, and
  // opens `session` on it. An existing file is never touched; when another
  // process puts its file at the name before the session is open, the
  // creation fails with "file already exists" and opens nothing.
  ResultMsg createEntityModelInstance_Create(IEntityModel model, MVNSession*& session, int mode);
  // Brings the open file to version `versionNo` of its model: adds the
  // tables and columns it lacks, keeping every stored row. A file already
  // at that version or above (any version below 1 included) is left as it
  // is, with code 0. Refused when modelName is neither the name nor the code
  // of the model the file holds: a file is never converted to another model.
  ResultMsg upgradeVersion(int versionNo);

  std::string modelName;  // the file's model; the model an upgrade is asked for
  int modelVersion = 0;   // the model version the file holds
  std::map<std::string, std::vector<ColumnSchema>> metaDataCache;

 private:
  friend class MVNSession;
  InstanceDataManager(MVNSession* session, bool keepsSession);
  // Checks that the row names columns of a table of the open file.
  ResultMsg writableRow(const RowValues& row, const TableInfo*& table);
  // The insert or update statement kept for the row's table, made anew
  // (after writableRow) when the row names other columns than it was made for.
  ResultMsg rowStatement(const RowValues& row, bool forInsert, RowStatement*& statement);
  // Binds the row's values to the first parameters of `stmt`.
  static ResultMsg bindRow(SessionCore& core, sqlite3_stmt* stmt, const RowValues& row);
  std::vector<double> blobBuffer_;
};

}  // namespace MarvaneSpace
