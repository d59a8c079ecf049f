/*
 * Maps T_T_ShipType_1 to the name and code fields plus a rules column.
 */
#include "reference/T_ShipTypeDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// As in T_RulesDAO, the capital "C" in "CCode_1" rules out the shared list; CRules_9 has its own
// suffix.
template <>
const TableSpec<T_ShipTypeDAO> TableOf<T_ShipTypeDAO>::spec{
    "T_ShipTypeDAO",
    "T_T_ShipType_1",
    {{"CCName_1", &T_ShipTypeDAO::_cName},
     {"CCode_1", &T_ShipTypeDAO::_code},
     {"CEName_1", &T_ShipTypeDAO::_eName},
     {"CRules_9", &T_ShipTypeDAO::_rules}}};

template class TableRecord<T_ShipTypeDAO, dataDictionaryDAO>;

T_ShipTypeDAO::T_ShipTypeDAO() = default;
T_ShipTypeDAO::~T_ShipTypeDAO() = default;

}  // namespace MarvaneSpace
