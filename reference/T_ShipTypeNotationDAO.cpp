/*
 * Maps T_T_ShipTypeNotation_1 through the shared dictionary columns.
 */
#include "reference/T_ShipTypeNotationDAO.h"

#include "reference/ReferenceColumns.h"

namespace MarvaneSpace {

// This is a separate table from T_ShipTypeDAO's, with a differently spelled code column and no
// rules column.
template <>
const TableSpec<T_ShipTypeNotationDAO> TableOf<T_ShipTypeNotationDAO>::spec{
    "T_ShipTypeNotationDAO",
    "T_T_ShipTypeNotation_1",
    codeDictionaryColumns<T_ShipTypeNotationDAO>()};

template class TableRecord<T_ShipTypeNotationDAO, dataDictionaryDAO>;

T_ShipTypeNotationDAO::T_ShipTypeNotationDAO() = default;
T_ShipTypeNotationDAO::~T_ShipTypeNotationDAO() = default;

}  // namespace MarvaneSpace
