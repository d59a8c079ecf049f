#pragma once

#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A structural steel of the material library: its grade and material constants.
// Rows live in the work database.
class ZEQ_COMMON_API StructuralSteelMTDAO : public TableRecord<StructuralSteelMTDAO, subDBDAO> {
 public:
  StructuralSteelMTDAO();
  ~StructuralSteelMTDAO() override;

  std::string _guid;
  std::string _grade;
  double _density = 0.0;
  double _youngsModulus = 0.0;
  double _poissonRatio = 0.0;
  double _minimumYieldStress = 0.0;
  double _tensileStrengthRm = 0.0;
};

}  // namespace MarvaneSpace
