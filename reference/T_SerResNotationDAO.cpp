/*
 * Maps T_T_SerResNotation_1 through the shared dictionary columns.
 */
#include "reference/T_SerResNotationDAO.h"

#include "reference/ReferenceColumns.h"

namespace MarvaneSpace {

// The explicit template argument is needed, since an empty call gives the compiler nothing from
// which to deduce the record type.
template <>
const TableSpec<T_SerResNotationDAO> TableOf<T_SerResNotationDAO>::spec{
    "T_SerResNotationDAO",
    "T_T_SerResNotation_1",
    codeDictionaryColumns<T_SerResNotationDAO>()};

template class TableRecord<T_SerResNotationDAO, dataDictionaryDAO>;

T_SerResNotationDAO::T_SerResNotationDAO() = default;
T_SerResNotationDAO::~T_SerResNotationDAO() = default;

}  // namespace MarvaneSpace
