#pragma once

#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A plate of a transverse panel: GUID, material reference, thickness kept as the
// text given, and a Y and a Z coordinate. Rows live in the work database. The
// library stores every id-list and reference text as given and never reads,
// checks or follows it.
class ZEQ_COMMON_API PlateOfTPanelMTDAO : public TableRecord<PlateOfTPanelMTDAO, subDBDAO> {
 public:
  PlateOfTPanelMTDAO();
  ~PlateOfTPanelMTDAO() override;

  std::string _guid;
  std::string _materialRef;
  std::string _thickness;
  double _y = 0.0;
  double _z = 0.0;
};

}  // namespace MarvaneSpace
