/*
 * Maps T_T_Class_1 to the shared dictionary columns plus an abbreviation.
 */
#include "reference/T_ClassDAO.h"

#include "reference/ReferenceColumns.h"

namespace MarvaneSpace {

// The extra column is appended, giving four in all with CAbbreviate_1 last.
template <>
const TableSpec<T_ClassDAO> TableOf<T_ClassDAO>::spec{
    "T_ClassDAO",
    "T_T_Class_1",
    codeDictionaryColumns<T_ClassDAO>(
        {{"CAbbreviate_1", &T_ClassDAO::_abbreviate}})};

template class TableRecord<T_ClassDAO, dataDictionaryDAO>;

T_ClassDAO::T_ClassDAO() = default;
T_ClassDAO::~T_ClassDAO() = default;

}  // namespace MarvaneSpace
