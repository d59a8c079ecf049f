/*
 * Maps the ship record to T_ShipMT_103: a guid plus ID lists that lead to its particulars, frames,
 * still-water loads and other parts.
 */
#include "model/ShipMTDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// Only the first letter of a member name is raised, so _ompartmentIDList pairs with
// COmpartmentIDList_103 and _rossSectionIDList with CRossSectionIDList_103.
template <>
const TableSpec<ShipMTDAO> TableOf<ShipMTDAO>::spec{
    "ShipMTDAO",
    "T_ShipMT_103",
    {{"CGuid_103", &ShipMTDAO::_guid},
     {"CPrincipalParticularsIDList_103", &ShipMTDAO::_principalParticularsIDList},
     {"CFrameIDList_103", &ShipMTDAO::_frameIDList},
     {"CStillWaterBendingMomentIDList_103", &ShipMTDAO::_stillWaterBendingMomentIDList},
     {"CStillWaterShearForceIDList_103", &ShipMTDAO::_stillWaterShearForceIDList},
     {"COmpartmentIDList_103", &ShipMTDAO::_ompartmentIDList},
     {"CRossSectionIDList_103", &ShipMTDAO::_rossSectionIDList}}};

template class TableRecord<ShipMTDAO, subDBDAO>;

ShipMTDAO::ShipMTDAO() = default;
ShipMTDAO::~ShipMTDAO() = default;

}  // namespace MarvaneSpace
