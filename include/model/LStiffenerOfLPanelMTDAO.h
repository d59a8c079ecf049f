#pragma once

#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A longitudinal stiffener of a longitudinal panel: identity, name (in
// DAO::name), material and section references, position and angles. Rows live in
// the work database. The library stores every id-list and reference text as
// given and never reads, checks or follows it.
class ZEQ_COMMON_API LStiffenerOfLPanelMTDAO : public TableRecord<LStiffenerOfLPanelMTDAO, subDBDAO> {
 public:
  LStiffenerOfLPanelMTDAO();
  ~LStiffenerOfLPanelMTDAO() override;

  std::string _guid;
  std::string _description;
  std::string _materialRef;
  std::string _sectionRef;
  double _distanceFromStart = 0.0;
  std::string _measuringMode;
  double _webAngle = 0.0;
  double _flangeAngle = 0.0;
};

}  // namespace MarvaneSpace
