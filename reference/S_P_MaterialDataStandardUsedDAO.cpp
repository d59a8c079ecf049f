/*
 * Describes a record with one mapped column, CCode_19, in T_S_P_MaterialDataStandardUsed_19.
 */
#include "reference/S_P_MaterialDataStandardUsedDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// S_P_MaterialDataDAO has a column of the same name in its own table, so a search for CCode_19
// finds both.
template <>
const TableSpec<S_P_MaterialDataStandardUsedDAO> TableOf<S_P_MaterialDataStandardUsedDAO>::spec{
    "S_P_MaterialDataStandardUsedDAO",
    "T_S_P_MaterialDataStandardUsed_19",
    {{"CCode_19", &S_P_MaterialDataStandardUsedDAO::_code}}};

template class TableRecord<S_P_MaterialDataStandardUsedDAO, subDBDAO>;

S_P_MaterialDataStandardUsedDAO::S_P_MaterialDataStandardUsedDAO() = default;
S_P_MaterialDataStandardUsedDAO::~S_P_MaterialDataStandardUsedDAO() = default;

}  // namespace MarvaneSpace
