/*
 * Maps T_T_SpecDutyNotation_1 through the shared dictionary columns.
 */
#include "reference/T_SpecDutyNotationDAO.h"

#include "reference/ReferenceColumns.h"

namespace MarvaneSpace {

// The column vector is built during static initialization, so static initializers in other source
// files cannot count on it being ready.
template <>
const TableSpec<T_SpecDutyNotationDAO> TableOf<T_SpecDutyNotationDAO>::spec{
    "T_SpecDutyNotationDAO",
    "T_T_SpecDutyNotation_1",
    codeDictionaryColumns<T_SpecDutyNotationDAO>()};

template class TableRecord<T_SpecDutyNotationDAO, dataDictionaryDAO>;

T_SpecDutyNotationDAO::T_SpecDutyNotationDAO() = default;
T_SpecDutyNotationDAO::~T_SpecDutyNotationDAO() = default;

}  // namespace MarvaneSpace
