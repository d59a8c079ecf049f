/*
 * Holds one ship's main data as public members that callers read and write directly. TableRecord
 * supplies the mapper and static finders, and subDBDAO ties the record to the work database.
 * ShipMTDAO points to such rows only by ids kept as text.
 */
#pragma once

#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// Principal particulars of a ship: main dimensions, draughts, coefficients,
// weights and descriptive texts. Rows live in the work database.
class ZEQ_COMMON_API PrincipalParticularsMTDAO : public TableRecord<PrincipalParticularsMTDAO, subDBDAO> {
 public:
  PrincipalParticularsMTDAO();
  // Public, while TableRecord's destructor is protected: a record can be deleted through its own
  // type, not through a TableRecord pointer.
  ~PrincipalParticularsMTDAO() override;

  std::string _shipType;
  // The numbers start at 0.0, so a value never set looks the same as a stored zero.
  double _lengthOverall = 0.0;
  double _lengthOfWaterlineTsc = 0.0;
  double _lengthBetweenPerpendiculars = 0.0;
  double _freeboardLength = 0.0;
  double _mouldedBreadth = 0.0;
  double _mouldedDepth = 0.0;
  double _scantlingDraught = 0.0;
  double _normalBallastDraught = 0.0;
  double _heavyBallastDraught = 0.0;
  double _slammingDraughtEmptyFP = 0.0;
  double _slammingDraughtFullFP = 0.0;
  double _designDraught = 0.0;
  double _fullLoadDraught = 0.0;
  double _emergencyBallastDraught = 0.0;
  double _fPMinDraught = 0.0;
  double _aPMinDraught = 0.0;
  double _summerLoadLineDraught = 0.0;
  double _designDraughtDisplacement = 0.0;
  double _keelThickness = 0.0;
  double _outerPlatingThickness = 0.0;
  double _summerLoadLineDeadweight = 0.0;
  double _lightWeight = 0.0;
  double _blockCoefficientTsc = 0.0;
  double _blockCoefficientTbal = 0.0;
  double _waterlineCoefficientTsc = 0.0;
  double _waterlineCoefficientTbal = 0.0;
  double _deepestEquilibriumWaterline = 0.0;
  double _aWL = 0.0;
  double _adk = 0.0;
  double _transomtoAPdistance = 0.0;
  double _aPPos = 0.0;
  double _fPLLPos = 0.0;
  double _designSpeed = 0.0;
  std::string _freeboardType;
  // Held as text, not bool, so this type accepts any spelling, the empty default included.
  std::string _hasBilgeKeel;
  std::string _hasRudderStock;
};

}  // namespace MarvaneSpace
