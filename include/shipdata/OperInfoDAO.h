#pragma once

#include <string>

#include "core/OneRowTable.h"

namespace MarvaneSpace {

// The ship's owner, flag, operator, signal letters and port of registry. One
// row per work database. The flag is stored as given, never looked up in its
// dictionary.
class ZEQ_COMMON_API OperInfoDAO : public OneRowTable<OperInfoDAO> {
 public:
  OperInfoDAO();
  ~OperInfoDAO() override;

  std::string shipOwner;
  std::string shipFlag;
  std::string shipOperator;
  std::string sigLetter;
  std::string regPort;
};

}  // namespace MarvaneSpace
