#pragma once

#include <string>

#include "core/TableRecord.h"
#include "core/dataDictionaryDAO.h"

namespace MarvaneSpace {

// A profile type with a standard and a user picture. The type starts as "0".
// Configuration database; DAO::name is not stored.
class ZEQ_COMMON_API S_ProfileTypePicDAO : public TableRecord<S_ProfileTypePicDAO, dataDictionaryDAO> {
 public:
  S_ProfileTypePicDAO();
  ~S_ProfileTypePicDAO() override;

  std::string _profileType = "0";
  std::string _standardPic;
  std::string _userPic;
};

}  // namespace MarvaneSpace
