/*
 * Maps T_T_SpecEquipNotation_1 through the shared dictionary columns.
 */
#include "reference/T_SpecEquipNotationDAO.h"

#include "reference/ReferenceColumns.h"

namespace MarvaneSpace {

// The class name is passed as text as well as by type, so a rename has to update the string by
// hand.
template <>
const TableSpec<T_SpecEquipNotationDAO> TableOf<T_SpecEquipNotationDAO>::spec{
    "T_SpecEquipNotationDAO",
    "T_T_SpecEquipNotation_1",
    codeDictionaryColumns<T_SpecEquipNotationDAO>()};

template class TableRecord<T_SpecEquipNotationDAO, dataDictionaryDAO>;

T_SpecEquipNotationDAO::T_SpecEquipNotationDAO() = default;
T_SpecEquipNotationDAO::~T_SpecEquipNotationDAO() = default;

}  // namespace MarvaneSpace
