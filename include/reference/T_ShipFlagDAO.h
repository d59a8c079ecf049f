#pragma once

#include <string>

#include "reference/CodeDictionary.h"

namespace MarvaneSpace {

// Ship flags: a code with its names, short names, two abbreviations and
// ISO code (see CodeDictionary).
class ZEQ_COMMON_API T_ShipFlagDAO : public CodeDictionary<T_ShipFlagDAO> {
 public:
  T_ShipFlagDAO();
  ~T_ShipFlagDAO() override;

  std::string _cNShortName;
  std::string _eNShortName;
  std::string _abbr2;
  std::string _abbr3;
  std::string _iSOCode;
};

}  // namespace MarvaneSpace
