/*
 * Maps T_T_Kwr_Tank_TestType_2 with the same column list as T_Kwr_Tank_CorrosionTypeDAO.
 */
#include "reference/T_Kwr_Tank_TestTypeDAO.h"

#include "reference/ReferenceColumns.h"

namespace MarvaneSpace {

// Only the class and table names set the two specs apart, so a column added to tankTypeColumns
// reaches both tables.
template <>
const TableSpec<T_Kwr_Tank_TestTypeDAO> TableOf<T_Kwr_Tank_TestTypeDAO>::spec{
    "T_Kwr_Tank_TestTypeDAO",
    "T_T_Kwr_Tank_TestType_2",
    tankTypeColumns<T_Kwr_Tank_TestTypeDAO>()};

template class TableRecord<T_Kwr_Tank_TestTypeDAO, dataDictionaryDAO>;

T_Kwr_Tank_TestTypeDAO::T_Kwr_Tank_TestTypeDAO() = default;
T_Kwr_Tank_TestTypeDAO::~T_Kwr_Tank_TestTypeDAO() = default;

}  // namespace MarvaneSpace
