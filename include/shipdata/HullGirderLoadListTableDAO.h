#pragma once

#include <list>
#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// Hogging and sagging values at a frame position, with a type code and a load
// scenario. The frame number "CFrameNo_2" is a double and keeps its fraction.
class ZEQ_COMMON_API HullGirderLoadListTableDAO : public TableRecord<HullGirderLoadListTableDAO, subDBDAO> {
 public:
  HullGirderLoadListTableDAO();
  ~HullGirderLoadListTableDAO() override;

  // Appends the rows of this type ("CType_15"), whatever their load scenario;
  // the list is never cleared.
  static ResultMsg FindByType(int type, std::list<HullGirderLoadListTableDAO*>& records);

  std::string frame;
  double frameNo = 0.0;
  double hogDistAndPosSF = 0.0;
  double hogPosData3 = 0.0;
  double hogStillDistAndPosSF = 0.0;
  double hogTotalDistAndPosSF = 0.0;
  double hogWaveDistAndPosSF = 0.0;
  int loadScenario = 0;
  double offset = 0.0;
  double sagDistAndNegSF = 0.0;
  double sagNegData3 = 0.0;
  double sagStillDistAndNegSF = 0.0;
  double sagTotalDistAndNegSF = 0.0;
  double sagWaveDistAndNegSF = 0.0;
  int type = 0;
  double xAELRatio = 0.0;
  double xAP = 0.0;
};

}  // namespace MarvaneSpace
