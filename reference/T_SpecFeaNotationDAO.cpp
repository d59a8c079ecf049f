/*
 * Maps T_T_SpecFeaNotation_1 through the shared dictionary columns.
 */
#include "reference/T_SpecFeaNotationDAO.h"

#include "reference/ReferenceColumns.h"

namespace MarvaneSpace {

template <>
const TableSpec<T_SpecFeaNotationDAO> TableOf<T_SpecFeaNotationDAO>::spec{
    "T_SpecFeaNotationDAO",
    "T_T_SpecFeaNotation_1",
    codeDictionaryColumns<T_SpecFeaNotationDAO>()};

// The second argument selects the base, here dataDictionaryDAO, and has to agree with the one the
// class declaration uses.
template class TableRecord<T_SpecFeaNotationDAO, dataDictionaryDAO>;

T_SpecFeaNotationDAO::T_SpecFeaNotationDAO() = default;
T_SpecFeaNotationDAO::~T_SpecFeaNotationDAO() = default;

}  // namespace MarvaneSpace
