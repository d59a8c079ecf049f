/*
 * Maps still-water bending moment entries to T_StillWaterBendingMomentMT_103, each with a frame,
 * an offset and separate hogging and sagging values.
 */
#include "model/StillWaterBendingMomentMTDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// StillWaterShearForceMTDAO lists the same column names, so the table string is what keeps the two
// kinds of row apart. COndition_103 pairs with _ondition.
template <>
const TableSpec<StillWaterBendingMomentMTDAO> TableOf<StillWaterBendingMomentMTDAO>::spec{
    "StillWaterBendingMomentMTDAO",
    "T_StillWaterBendingMomentMT_103",
    {{"COndition_103", &StillWaterBendingMomentMTDAO::_ondition},
     {"CFrame_103", &StillWaterBendingMomentMTDAO::_frame},
     {"COffset_103", &StillWaterBendingMomentMTDAO::_offset},
     {"CHogging_103", &StillWaterBendingMomentMTDAO::_hogging},
     {"CSagging_103", &StillWaterBendingMomentMTDAO::_sagging}}};

template class TableRecord<StillWaterBendingMomentMTDAO, subDBDAO>;

StillWaterBendingMomentMTDAO::StillWaterBendingMomentMTDAO() = default;
StillWaterBendingMomentMTDAO::~StillWaterBendingMomentMTDAO() = default;

}  // namespace MarvaneSpace
