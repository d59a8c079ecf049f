/*
 * Maps T_T_EnvProNotation_1 through the shared column list, so an edit to codeDictionaryColumns
 * changes this table's mapping as well.
 */
#include "reference/T_EnvProNotationDAO.h"

#include "reference/ReferenceColumns.h"

namespace MarvaneSpace {

template <>
const TableSpec<T_EnvProNotationDAO> TableOf<T_EnvProNotationDAO>::spec{
    "T_EnvProNotationDAO",
    "T_T_EnvProNotation_1",
    codeDictionaryColumns<T_EnvProNotationDAO>()};

template class TableRecord<T_EnvProNotationDAO, dataDictionaryDAO>;

T_EnvProNotationDAO::T_EnvProNotationDAO() = default;
T_EnvProNotationDAO::~T_EnvProNotationDAO() = default;

}  // namespace MarvaneSpace
