#pragma once

#include <string>

#include "core/TableRecord.h"
#include "core/dataDictionaryDAO.h"

namespace MarvaneSpace {

// A profile type with a standard and a user parameter name. The type starts as
// "0". Configuration database; DAO::name is not stored.
class ZEQ_COMMON_API S_ProfileTypeParaNameDAO : public TableRecord<S_ProfileTypeParaNameDAO, dataDictionaryDAO> {
 public:
  S_ProfileTypeParaNameDAO();
  ~S_ProfileTypeParaNameDAO() override;

  std::string _profileType = "0";
  std::string _standardParaName;
  std::string _userParaName;
};

}  // namespace MarvaneSpace
