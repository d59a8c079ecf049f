/*
 * Maps T_T_CargoNotation_1 through the shared column list.
 */
#include "reference/T_CargoNotationDAO.h"

#include "reference/ReferenceColumns.h"

namespace MarvaneSpace {

// The helper takes the addresses of `_cName`, `_eName` and `_code`, so renaming one in this record
// stops the build.
template <>
const TableSpec<T_CargoNotationDAO> TableOf<T_CargoNotationDAO>::spec{
    "T_CargoNotationDAO",
    "T_T_CargoNotation_1",
    codeDictionaryColumns<T_CargoNotationDAO>()};

template class TableRecord<T_CargoNotationDAO, dataDictionaryDAO>;

T_CargoNotationDAO::T_CargoNotationDAO() = default;
T_CargoNotationDAO::~T_CargoNotationDAO() = default;

}  // namespace MarvaneSpace
