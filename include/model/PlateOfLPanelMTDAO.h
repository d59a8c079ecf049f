#pragma once

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A plate of a longitudinal panel: width and thickness, both numbers. Rows live
// in the work database.
class ZEQ_COMMON_API PlateOfLPanelMTDAO : public TableRecord<PlateOfLPanelMTDAO, subDBDAO> {
 public:
  PlateOfLPanelMTDAO();
  ~PlateOfLPanelMTDAO() override;

  double _width = 0.0;
  double _thickness = 0.0;
};

}  // namespace MarvaneSpace
