/*
 * Maps T_T_MaterialGrade_1 to the three shared dictionary columns.
 */
#include "reference/T_MaterialGradeDAO.h"

#include "reference/ReferenceColumns.h"

namespace MarvaneSpace {

// The code column is "Ccode_1" with a lower-case "c", which the helper supplies.
template <>
const TableSpec<T_MaterialGradeDAO> TableOf<T_MaterialGradeDAO>::spec{
    "T_MaterialGradeDAO",
    "T_T_MaterialGrade_1",
    codeDictionaryColumns<T_MaterialGradeDAO>()};

template class TableRecord<T_MaterialGradeDAO, dataDictionaryDAO>;

T_MaterialGradeDAO::T_MaterialGradeDAO() = default;
T_MaterialGradeDAO::~T_MaterialGradeDAO() = default;

}  // namespace MarvaneSpace
