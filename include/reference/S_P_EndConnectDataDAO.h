#pragma once

#include <list>
#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// An end connection of the project, in the work database.
class ZEQ_COMMON_API S_P_EndConnectDataDAO : public TableRecord<S_P_EndConnectDataDAO, subDBDAO> {
 public:
  S_P_EndConnectDataDAO();
  ~S_P_EndConnectDataDAO() override;

  // Appends the end connections of this type; the list is never cleared.
  static ResultMsg FindByType(int type, std::list<S_P_EndConnectDataDAO*>& records);

  // Deletes every end connection of this type; this record is neither read nor
  // changed. With `commitFlag` 0 the work database is committed at once, and a
  // refused delete stays the result even when that commit succeeds; any other
  // flag leaves the deletion pending until the next commit. A failure is logged
  // under "T_S_P_EndConnectData_24S_P_EndConnectDataDAO::delAllByType()".
  ResultMsg delAllByType(int type, int commitFlag);

  int _code = 0;
  std::string _describe;
  int _flipFlag = 0;
  std::string _flipPictureFileName;
  std::string _gUID;
  std::string _parameter;
  std::string _pictureFileName;
  int _pictureID = 0;
  int _type = 0;
  int _useFlag = 0;
};

}  // namespace MarvaneSpace
