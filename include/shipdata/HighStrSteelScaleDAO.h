#pragma once

#include <string>

#include "core/OneRowTable.h"

namespace MarvaneSpace {

// Where along the ship high-strength steel is used, and with which materials.
// One row per work database. Start and end are frame positions (label, number,
// offset), each stored as given: none is derived from another or checked
// against the frame tables.
class ZEQ_COMMON_API HighStrSteelScaleDAO : public OneRowTable<HighStrSteelScaleDAO> {
 public:
  HighStrSteelScaleDAO();
  ~HighStrSteelScaleDAO() override;

  double elasticModulus = 0.0;
  std::string endFrame;
  int endFrameNo = 0;
  double endFrameOffset = 0.0;
  int hStrSteelRangeLongi = 0;
  double lower = 0.0;
  std::string lowerMaterialGrade;
  std::string mainMaterial;
  double middle = 0.0;
  std::string middleMaterialGrade;
  std::string startFrame;
  int startFrameNo = 0;
  double startFrameOffset = 0.0;
  double upper = 0.0;
  std::string upperMaterialGrade;
};

}  // namespace MarvaneSpace
