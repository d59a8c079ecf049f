/*
 * Maps pairs of profile standard and sub-standard to the two columns of
 * T_S_ProfileStandardSubStandard_7.
 */
#include "reference/S_ProfileStandardSubStandardDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// The spec lists no GUID, code or name column, so the two values are the only mapped data that
// tell one row from another.
template <>
const TableSpec<S_ProfileStandardSubStandardDAO> TableOf<S_ProfileStandardSubStandardDAO>::spec{
    "S_ProfileStandardSubStandardDAO",
    "T_S_ProfileStandardSubStandard_7",
    {{"CProfileStandard_7", &S_ProfileStandardSubStandardDAO::_profileStandard},
     {"CSubStandard_7", &S_ProfileStandardSubStandardDAO::_subStandard}}};

template class TableRecord<S_ProfileStandardSubStandardDAO, dataDictionaryDAO>;

S_ProfileStandardSubStandardDAO::S_ProfileStandardSubStandardDAO() = default;
S_ProfileStandardSubStandardDAO::~S_ProfileStandardSubStandardDAO() = default;

}  // namespace MarvaneSpace
