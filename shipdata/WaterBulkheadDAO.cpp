/*
 * Binds the water bulkhead record to its stored table: the spec pairs each column name with the
 * field that holds its value, and the two instantiations then build the shared record code and the
 * OneRowTable code for this class.
 */
#include "shipdata/WaterBulkheadDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// The column names are the ones found in stored files, so a renamed string no longer matches
// existing data.
template <>
const TableSpec<WaterBulkheadDAO> TableOf<WaterBulkheadDAO>::spec{
    "WaterBulkheadDAO",
    "T_WaterBulkhead_1",
    {{"CCollisionBHFrame_55", &WaterBulkheadDAO::collisionBHFrame},
     {"CForePeakBHFrame_55", &WaterBulkheadDAO::forePeakBHFrame},
     {"CLongiBulkheadNum_55", &WaterBulkheadDAO::longiBulkheadNum},
     {"CParallelPartAFTFrame_37", &WaterBulkheadDAO::parallelPartAFTFrame},
     {"CParallelPartAFTFrameNo_37", &WaterBulkheadDAO::parallelPartAFTFrameNo},
     {"CParallelPartAFTFrameOffset_37", &WaterBulkheadDAO::parallelPartAFTFrameOffset},
     {"CParallelPartForeFrame_37", &WaterBulkheadDAO::parallelPartForeFrame},
     {"CParallelPartForeFrameNo_37", &WaterBulkheadDAO::parallelPartForeFrameNo},
     {"CParallelPartForeFrameOffset_37", &WaterBulkheadDAO::parallelPartForeFrameOffset}}};

template class TableRecord<WaterBulkheadDAO, subDBDAO>;
template class OneRowTable<WaterBulkheadDAO>;

WaterBulkheadDAO::WaterBulkheadDAO() = default;
WaterBulkheadDAO::~WaterBulkheadDAO() = default;

}  // namespace MarvaneSpace
