#pragma once

#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A compartment: its GUID, its name (in DAO::name), its aft and fore ends,
// centre of gravity and volume. Rows live in the work database.
class ZEQ_COMMON_API CompartmentMTDAO : public TableRecord<CompartmentMTDAO, subDBDAO> {
 public:
  CompartmentMTDAO();
  ~CompartmentMTDAO() override;

  std::string _guid;
  double _aftFrame = 0.0;
  double _aftOffset = 0.0;
  double _foreFrame = 0.0;
  double _foreOffset = 0.0;
  double _xG = 0.0;
  double _yG = 0.0;
  double _zG = 0.0;
  double _volume = 0.0;
};

}  // namespace MarvaneSpace
