#pragma once

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// Frame and x offset of the aft and fore reference sections of one tank, tied to
// its reference-section row by the tank id only. Rows live in the work database.
// `name` is not stored: it reads "new DAO".
class ZEQ_COMMON_API Kwr_Tank_Reftsec_DetailDAO : public TableRecord<Kwr_Tank_Reftsec_DetailDAO, subDBDAO> {
 public:
  Kwr_Tank_Reftsec_DetailDAO();
  ~Kwr_Tank_Reftsec_DetailDAO() override;

  int _aft_frame = 0;
  double _aft_offsetx = 0.0;
  int _aft_tsecID = 0;
  int _fore_frame = 0;
  double _fore_offsetx = 0.0;
  int _fore_tsecID = 0;
  int _tankID = 0;
};

}  // namespace MarvaneSpace
