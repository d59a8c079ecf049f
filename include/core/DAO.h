#pragma once

#include <map>
#include <string>
#include <vector>

#include "MVNService/PlatformTypes.h"
#include "core/Export.h"

namespace MarvaneSpace {

class InstanceDataManager;
class Mapper;

// Base of every record. A record lives in the database its class's base
// names (getIDM) and is stored as one row of its class's table (createMapper).
// Records are plain data: the caller owns them and may delete them through a
// DAO pointer.
class ZEQ_COMMON_API DAO {
 public:
  DAO();
  virtual ~DAO();

  // Inserts the record when id is below 1, else updates the stored row with
  // that id, which must exist. Flag 0 commits the record's session at once
  // (and, after an insert, takes the new id from the commit); any other flag
  // leaves the change pending and id unchanged. A commit that finds the file
  // locked by another connection fails and keeps the change pending, id
  // unchanged: the next commit (MarvaneNew::updateCommit) stores it and
  // lists its id; saving the record again would insert it twice. Until then
  // the session holds SQLite's pending lock: no other connection can begin
  // to read the file and backups and copies of it fail (updateCommit); the
  // facade destroyed first loses the change (~MarvaneNew). delself and
  // delAll with flag 0 commit by the same rule.
  virtual ResultMsg save(int commitFlag);
  // Deletes the record's row; id becomes -1 when the delete is accepted.
  virtual ResultMsg delself(int commitFlag);
  // Deletes every row of the record's table; the record itself is unchanged.
  virtual ResultMsg delAll(int commitFlag);
  // A new mapper of the record's table, owned by the caller; null for the bases.
  virtual Mapper* createMapper();
  // The manager of the record's database, owned by the facade; null for DAO.
  virtual InstanceDataManager* getIDM();
  // Writes "_ID" and one entry per stored column ("_" + column base with its
  // first letter lowered) into `values`, which is emptied first.
  virtual ResultMsg toMapData(std::map<std::string, std::string>& values);
  // Makes a new record of this record's class from such a map into `record`
  // (owned by the caller); keys are matched in any letter case.
  virtual ResultMsg transfromMapData(std::map<std::string, std::string>& values, DAO*& record);
  // The unqualified name of the record's dynamic class ("BlobTestDAO").
  virtual std::string GetDAOClassName();

  // Puts into `record` a new record of the class named, made by the record
  // factory library; `record` is unchanged when the factory does not know the name.
  static ResultMsg CreateInstancePtr(std::string className, DAO*& record);
  // The ids of a commit message ("12;13;14"), in order.
  static std::vector<int> returnMsgToVId(std::string message);

  int id;
  std::string name;
  int daoType;
};

}  // namespace MarvaneSpace
