/*
 * Maps T_T_SpecInspecNotation_1 through the shared dictionary columns.
 */
#include "reference/T_SpecInspecNotationDAO.h"

#include "reference/ReferenceColumns.h"

namespace MarvaneSpace {

template <>
const TableSpec<T_SpecInspecNotationDAO> TableOf<T_SpecInspecNotationDAO>::spec{
    "T_SpecInspecNotationDAO",
    "T_T_SpecInspecNotation_1",
    codeDictionaryColumns<T_SpecInspecNotationDAO>()};

template class TableRecord<T_SpecInspecNotationDAO, dataDictionaryDAO>;

// Defaulting these two outside the class places their code in this source file, not in each file
// that uses the record.
T_SpecInspecNotationDAO::T_SpecInspecNotationDAO() = default;
T_SpecInspecNotationDAO::~T_SpecInspecNotationDAO() = default;

}  // namespace MarvaneSpace
