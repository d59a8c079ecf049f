/*
 * Maps pairs of profile type and sub-standard to T_S_ProfileTypeSubStandard_7.
 */
#include "reference/S_ProfileTypeSubStandardDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// Each row has one sub-standard field, so a profile type with three sub-standards needs three rows
// unless the field itself holds a list.
template <>
const TableSpec<S_ProfileTypeSubStandardDAO> TableOf<S_ProfileTypeSubStandardDAO>::spec{
    "S_ProfileTypeSubStandardDAO",
    "T_S_ProfileTypeSubStandard_7",
    {{"CProfileType_7", &S_ProfileTypeSubStandardDAO::_profileType},
     {"CSubStandard_7", &S_ProfileTypeSubStandardDAO::_subStandard}}};

template class TableRecord<S_ProfileTypeSubStandardDAO, dataDictionaryDAO>;

S_ProfileTypeSubStandardDAO::S_ProfileTypeSubStandardDAO() = default;
S_ProfileTypeSubStandardDAO::~S_ProfileTypeSubStandardDAO() = default;

}  // namespace MarvaneSpace
