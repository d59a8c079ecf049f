/*
 * Maps T_T_Rules_1 to the name and code fields plus the rule versions.
 */
#include "reference/T_RulesDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// The list is written out because the code column is "CCode_1" here, while codeDictionaryColumns
// would supply "Ccode_1".
template <>
const TableSpec<T_RulesDAO> TableOf<T_RulesDAO>::spec{
    "T_RulesDAO",
    "T_T_Rules_1",
    {{"CCName_1", &T_RulesDAO::_cName},
     {"CCode_1", &T_RulesDAO::_code},
     {"CEName_1", &T_RulesDAO::_eName},
     {"CRuleVersions_9", &T_RulesDAO::_ruleVersions}}};

template class TableRecord<T_RulesDAO, dataDictionaryDAO>;

T_RulesDAO::T_RulesDAO() = default;
T_RulesDAO::~T_RulesDAO() = default;

}  // namespace MarvaneSpace
