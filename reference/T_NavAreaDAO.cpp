/*
 * Maps T_T_NavArea_1 to a record with the shared name and code columns and nothing further, over
 * dataDictionaryDAO.
 */
#include "reference/T_NavAreaDAO.h"

#include "reference/ReferenceColumns.h"

namespace MarvaneSpace {

template <>
const TableSpec<T_NavAreaDAO> TableOf<T_NavAreaDAO>::spec{
    "T_NavAreaDAO",
    "T_T_NavArea_1",
    codeDictionaryColumns<T_NavAreaDAO>()};

template class TableRecord<T_NavAreaDAO, dataDictionaryDAO>;

T_NavAreaDAO::T_NavAreaDAO() = default;
T_NavAreaDAO::~T_NavAreaDAO() = default;

}  // namespace MarvaneSpace
