#pragma once

#include <list>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// One sloshing section of a tank. Rows live in the work database; the library
// stores the values as given and checks no tank reference.
class ZEQ_COMMON_API Csr_Tank_Sloshing_SectionDAO : public TableRecord<Csr_Tank_Sloshing_SectionDAO, subDBDAO> {
 public:
  Csr_Tank_Sloshing_SectionDAO();
  ~Csr_Tank_Sloshing_SectionDAO() override;

  // Append the sections whose tank id, or tsec id, equals the key;
  // `records` is never cleared.
  static ResultMsg FindByTankID(int tankID, std::list<Csr_Tank_Sloshing_SectionDAO*>& records);
  static ResultMsg FindByTsecID(int tsecID, std::list<Csr_Tank_Sloshing_SectionDAO*>& records);

  int BtransPlane = 0;
  int BtransswashBulkhead = 0;
  int Frame = 0;
  double OffsetX = 0.0;
  int TankID = 0;
  int TsecID = 0;
};

}  // namespace MarvaneSpace
