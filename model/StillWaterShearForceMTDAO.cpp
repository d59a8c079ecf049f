/*
 * Maps still-water shear force entries to T_StillWaterShearForceMT_103, with the same columns as
 * the bending moment table.
 */
#include "model/StillWaterShearForceMTDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// Hogging and sagging are two separate columns of one row, so a frame and offset need only one
// record for both values.
template <>
const TableSpec<StillWaterShearForceMTDAO> TableOf<StillWaterShearForceMTDAO>::spec{
    "StillWaterShearForceMTDAO",
    "T_StillWaterShearForceMT_103",
    {{"COndition_103", &StillWaterShearForceMTDAO::_ondition},
     {"CFrame_103", &StillWaterShearForceMTDAO::_frame},
     {"COffset_103", &StillWaterShearForceMTDAO::_offset},
     {"CHogging_103", &StillWaterShearForceMTDAO::_hogging},
     {"CSagging_103", &StillWaterShearForceMTDAO::_sagging}}};

template class TableRecord<StillWaterShearForceMTDAO, subDBDAO>;

StillWaterShearForceMTDAO::StillWaterShearForceMTDAO() = default;
StillWaterShearForceMTDAO::~StillWaterShearForceMTDAO() = default;

}  // namespace MarvaneSpace
