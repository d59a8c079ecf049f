#pragma once

#include "core/OneRowTable.h"

namespace MarvaneSpace {

// The ship's principal data: lengths, breadth and depth, draughts, hull-form
// coefficients, speed, deadweights and weights. One row per work database. The
// values are stored as given; "CFPLLtoFPDistance_1" is not FrameTableDAO's
// "CFPLLtoFPDistance_49", and neither is copied into the other.
class ZEQ_COMMON_API BasicDataDAO : public OneRowTable<BasicDataDAO> {
 public:
  BasicDataDAO();
  ~BasicDataDAO() override;

  double aWL = 0.0;
  double adk = 0.0;
  double b1 = 0.0;
  double ballastDraught = 0.0;
  int bilgeKeel = 0;
  double blockCoefficient = 0.0;
  double blockCoefficient_Tbal = 0.0;
  int calflag = 0;
  double d1Distance = 0.0;
  double deepestEquilibriumWaterline = 0.0;
  double designDraught = 0.0;
  double designDraughtDeadweight = 0.0;
  double designDraughtDisplace = 0.0;
  double designSpeed = 0.0;
  double emeBallDraught = 0.0;
  double fPLLtoFPDistance = 0.0;
  double fPMinDraught = 0.0;
  double fPSlamDraughtEmpty = 0.0;
  double fPSlamDraughtFull = 0.0;
  int freeboardType = 0;
  double freeboardlength = 0.0;
  double fullLoadDraught = 0.0;
  double heavyBallastDraught = 0.0;
  double keelthick = 0.0;
  double lPP = 0.0;
  double lWL = 0.0;
  double lengthOverall = 0.0;
  double lightShipWeight = 0.0;
  int mainOperateArea = 0;
  int maxAngleMorethan40 = 0;
  double minimumDraughtAP = 0.0;
  double minimumDraughtFP = 0.0;
  double mldDsipAtSD = 0.0;
  double mouldedBreadth = 0.0;
  double mouldedDepth = 0.0;
  double outerPlaThick = 0.0;
  int rudderStockFlag = 0;
  double ruleLength = 0.0;
  double scantlingDraught = 0.0;
  double summerDeadweight = 0.0;
  double summerLoadLDraught = 0.0;
  double waterlineCoefficient_Tbal = 0.0;
  double waterlineCoefficient_Tsc = 0.0;
  double zf = 0.0;
};

}  // namespace MarvaneSpace
