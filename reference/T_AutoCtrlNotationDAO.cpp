/*
 * Maps T_T_AutoCtrlNotation_1 to a record with just the three shared dictionary columns.
 */
#include "reference/T_AutoCtrlNotationDAO.h"

#include "reference/ReferenceColumns.h"

namespace MarvaneSpace {

// With no argument, the helper returns CCName_1, CEName_1 and Ccode_1, in that order.
template <>
const TableSpec<T_AutoCtrlNotationDAO> TableOf<T_AutoCtrlNotationDAO>::spec{
    "T_AutoCtrlNotationDAO",
    "T_T_AutoCtrlNotation_1",
    codeDictionaryColumns<T_AutoCtrlNotationDAO>()};

template class TableRecord<T_AutoCtrlNotationDAO, dataDictionaryDAO>;

T_AutoCtrlNotationDAO::T_AutoCtrlNotationDAO() = default;
T_AutoCtrlNotationDAO::~T_AutoCtrlNotationDAO() = default;

}  // namespace MarvaneSpace
