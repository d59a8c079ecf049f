#pragma once

#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// One ship of the structural model: its GUID and the ids of its parts in the
// other model tables, each list one text. Rows live in the work database. The
// library stores every id-list and reference text as given and never reads,
// checks or follows it.
class ZEQ_COMMON_API ShipMTDAO : public TableRecord<ShipMTDAO, subDBDAO> {
 public:
  ShipMTDAO();
  ~ShipMTDAO() override;

  std::string _guid;
  std::string _principalParticularsIDList;
  std::string _frameIDList;
  std::string _stillWaterBendingMomentIDList;
  std::string _stillWaterShearForceIDList;
  std::string _ompartmentIDList;
  std::string _rossSectionIDList;
};

}  // namespace MarvaneSpace
