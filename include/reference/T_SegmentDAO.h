#pragma once

#include "reference/CodeDictionary.h"

namespace MarvaneSpace {

// The notation dictionary of segments (see CodeDictionary).
class ZEQ_COMMON_API T_SegmentDAO : public CodeDictionary<T_SegmentDAO> {
 public:
  T_SegmentDAO();
  ~T_SegmentDAO() override;
};

}  // namespace MarvaneSpace
