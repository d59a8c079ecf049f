/*
 * Maps T_T_RefPlantNotation_1 through the shared dictionary columns.
 */
#include "reference/T_RefPlantNotationDAO.h"

#include "reference/ReferenceColumns.h"

namespace MarvaneSpace {

// This specialization has to come before any code that would instantiate the generic `spec` for
// this record.
template <>
const TableSpec<T_RefPlantNotationDAO> TableOf<T_RefPlantNotationDAO>::spec{
    "T_RefPlantNotationDAO",
    "T_T_RefPlantNotation_1",
    codeDictionaryColumns<T_RefPlantNotationDAO>()};

template class TableRecord<T_RefPlantNotationDAO, dataDictionaryDAO>;

T_RefPlantNotationDAO::T_RefPlantNotationDAO() = default;
T_RefPlantNotationDAO::~T_RefPlantNotationDAO() = default;

}  // namespace MarvaneSpace
