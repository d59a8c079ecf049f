#pragma once

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A frame system: its first frame number and its frame spacing. Rows live in the
// work database.
class ZEQ_COMMON_API CframeMTDAO : public TableRecord<CframeMTDAO, subDBDAO> {
 public:
  CframeMTDAO();
  ~CframeMTDAO() override;

  int _startFrame = 0;
  double _spacing = 0.0;
};

}  // namespace MarvaneSpace
