#include "section2d/D2_CorrugatedSlotDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<D2_CorrugatedSlotDAO> TableOf<D2_CorrugatedSlotDAO>::spec{
    "D2_CorrugatedSlotDAO",
    "T_D2_CorrugatedSlot_18",
    {{"CA_18", &D2_CorrugatedSlotDAO::a},
     {"CB_18", &D2_CorrugatedSlotDAO::b},
     {"CC_18", &D2_CorrugatedSlotDAO::c},
     {"CIndex_18", &D2_CorrugatedSlotDAO::index},
     {"CParaID_18", &D2_CorrugatedSlotDAO::paraID}}};

template class TableRecord<D2_CorrugatedSlotDAO, subDBDAO>;

D2_CorrugatedSlotDAO::D2_CorrugatedSlotDAO() = default;
D2_CorrugatedSlotDAO::~D2_CorrugatedSlotDAO() = default;

ResultMsg D2_CorrugatedSlotDAO::FindByParaID(int paraId, std::list<D2_CorrugatedSlotDAO*>& records) {
  return findByAttribute("_paraID", paraId, records);
}

}  // namespace MarvaneSpace
