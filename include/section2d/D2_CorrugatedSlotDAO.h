#pragma once

#include <list>
#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A corrugation slot of a parametric member.
class ZEQ_COMMON_API D2_CorrugatedSlotDAO : public TableRecord<D2_CorrugatedSlotDAO, subDBDAO> {
 public:
  D2_CorrugatedSlotDAO();
  ~D2_CorrugatedSlotDAO() override;

  // Appends the records whose "CParaID_18" equals `paraId`; the list is never cleared.
  static ResultMsg FindByParaID(int paraId, std::list<D2_CorrugatedSlotDAO*>& records);

  double a = 0.0;
  double b = 0.0;
  double c = 0.0;
  int index = 0;
  int paraID = 0;
};

}  // namespace MarvaneSpace
