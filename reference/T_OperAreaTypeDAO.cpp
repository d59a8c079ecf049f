/*
 * Maps T_T_OperAreaType_1 through the shared dictionary columns.
 */
#include "reference/T_OperAreaTypeDAO.h"

#include "reference/ReferenceColumns.h"

namespace MarvaneSpace {

// A column for this table alone belongs in the helper's argument, not in the shared list.
template <>
const TableSpec<T_OperAreaTypeDAO> TableOf<T_OperAreaTypeDAO>::spec{
    "T_OperAreaTypeDAO",
    "T_T_OperAreaType_1",
    codeDictionaryColumns<T_OperAreaTypeDAO>()};

template class TableRecord<T_OperAreaTypeDAO, dataDictionaryDAO>;

T_OperAreaTypeDAO::T_OperAreaTypeDAO() = default;
T_OperAreaTypeDAO::~T_OperAreaTypeDAO() = default;

}  // namespace MarvaneSpace
