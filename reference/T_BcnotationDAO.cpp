/*
 * Maps T_T_Bcnotation_1 to a record made up of the shared Chinese-style `_cName`, `_eName` and
 * `_code` fields, over dataDictionaryDAO.
 */
#include "reference/T_BcnotationDAO.h"

#include "reference/ReferenceColumns.h"

namespace MarvaneSpace {

template <>
const TableSpec<T_BcnotationDAO> TableOf<T_BcnotationDAO>::spec{
    "T_BcnotationDAO",
    "T_T_Bcnotation_1",
    codeDictionaryColumns<T_BcnotationDAO>()};

template class TableRecord<T_BcnotationDAO, dataDictionaryDAO>;

T_BcnotationDAO::T_BcnotationDAO() = default;
T_BcnotationDAO::~T_BcnotationDAO() = default;

}  // namespace MarvaneSpace
