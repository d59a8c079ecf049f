#pragma once

#include <string>

#include "core/OneRowTable.h"

namespace MarvaneSpace {

// The ship's class character, class notations, present and former classes,
// block loading, grab data and holds. One row per work database. Most text
// columns are named after code dictionaries of the configuration database; the
// texts are stored as given, never looked up or checked.
class ZEQ_COMMON_API ClassAndNotationDAO : public OneRowTable<ClassAndNotationDAO> {
 public:
  ClassAndNotationDAO();
  ~ClassAndNotationDAO() override;

  std::string autoCtrlNotation;
  std::string bCnotation;
  int blockLoading = 0;
  std::string qRTClassCharacter;
  std::string cargoNotation;
  std::string class1;
  std::string class2;
  std::string classNo;
  std::string classType;
  std::string envProNotation;
  std::string formerClass1;
  std::string formerClass2;
  std::string formerClassType;
  int grabAddition = 0;
  double grabMass = 0.0;
  int noMP = 0;
  std::string refPlantNotation;
  std::string serResNotation;
  std::string shipTypeNotation;
  std::string specDutyNotation;
  std::string specEquipNotation;
  std::string specFeaNotation;
  std::string specInspecNotation;
  std::string holds;
};

}  // namespace MarvaneSpace
