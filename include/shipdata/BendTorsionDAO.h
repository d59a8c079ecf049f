#pragma once

#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// Double moment and restraint torque at an x position, for a named design wave.
class ZEQ_COMMON_API BendTorsionDAO : public TableRecord<BendTorsionDAO, subDBDAO> {
 public:
  BendTorsionDAO();
  ~BendTorsionDAO() override;

  std::string designWave;
  double doubleMoment = 0.0;
  double restraintTorque = 0.0;
  double x = 0.0;
};

}  // namespace MarvaneSpace
