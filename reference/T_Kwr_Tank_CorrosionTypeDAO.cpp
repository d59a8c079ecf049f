/*
 * Maps T_T_Kwr_Tank_CorrosionType_2 to the five columns that the tank type tables share.
 */
#include "reference/T_Kwr_Tank_CorrosionTypeDAO.h"

#include "reference/ReferenceColumns.h"

namespace MarvaneSpace {

// The helper needs `_codeType`, `_memo`, `_nameEn` and `_shipType` in the record; the name goes
// through NameColumn instead.
template <>
const TableSpec<T_Kwr_Tank_CorrosionTypeDAO> TableOf<T_Kwr_Tank_CorrosionTypeDAO>::spec{
    "T_Kwr_Tank_CorrosionTypeDAO",
    "T_T_Kwr_Tank_CorrosionType_2",
    tankTypeColumns<T_Kwr_Tank_CorrosionTypeDAO>()};

template class TableRecord<T_Kwr_Tank_CorrosionTypeDAO, dataDictionaryDAO>;

T_Kwr_Tank_CorrosionTypeDAO::T_Kwr_Tank_CorrosionTypeDAO() = default;
T_Kwr_Tank_CorrosionTypeDAO::~T_Kwr_Tank_CorrosionTypeDAO() = default;

}  // namespace MarvaneSpace
