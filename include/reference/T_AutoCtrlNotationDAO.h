#pragma once

#include "reference/CodeDictionary.h"

namespace MarvaneSpace {

// The notation dictionary of automatic-control notations (see CodeDictionary).
class ZEQ_COMMON_API T_AutoCtrlNotationDAO : public CodeDictionary<T_AutoCtrlNotationDAO> {
 public:
  T_AutoCtrlNotationDAO();
  ~T_AutoCtrlNotationDAO() override;
};

}  // namespace MarvaneSpace
