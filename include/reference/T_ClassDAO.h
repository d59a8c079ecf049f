#pragma once

#include <string>

#include "reference/CodeDictionary.h"

namespace MarvaneSpace {

// Classes: a code with its names and abbreviation (see CodeDictionary).
class ZEQ_COMMON_API T_ClassDAO : public CodeDictionary<T_ClassDAO> {
 public:
  T_ClassDAO();
  ~T_ClassDAO() override;

  std::string _abbreviate;
};

}  // namespace MarvaneSpace
