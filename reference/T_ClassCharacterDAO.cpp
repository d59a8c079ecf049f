/*
 * Maps T_T_ClassCharacter_1 through the shared dictionary columns.
 */
#include "reference/T_ClassCharacterDAO.h"

#include "reference/ReferenceColumns.h"

namespace MarvaneSpace {

template <>
const TableSpec<T_ClassCharacterDAO> TableOf<T_ClassCharacterDAO>::spec{
    "T_ClassCharacterDAO",
    "T_T_ClassCharacter_1",
    codeDictionaryColumns<T_ClassCharacterDAO>()};

// Compiles the members of TableRecord for this record here, from the definitions visible at this
// point.
template class TableRecord<T_ClassCharacterDAO, dataDictionaryDAO>;

T_ClassCharacterDAO::T_ClassCharacterDAO() = default;
T_ClassCharacterDAO::~T_ClassCharacterDAO() = default;

}  // namespace MarvaneSpace
