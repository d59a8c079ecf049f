#pragma once

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// Relates a geometry and a transverse section to the tanks aft, fore and mid,
// all by id. Rows live in the work database; nothing follows the ids. `name` is
// not stored: it reads "new DAO".
class ZEQ_COMMON_API Kwr_Tank_RelationDAO : public TableRecord<Kwr_Tank_RelationDAO, subDBDAO> {
 public:
  Kwr_Tank_RelationDAO();
  ~Kwr_Tank_RelationDAO() override;

  int _btsec = 0;
  int _geomID = 0;
  int _tankIDAft = 0;
  int _tankIDFore = 0;
  int _tankIDMID = 0;
  int _tsecID = 0;
};

}  // namespace MarvaneSpace
