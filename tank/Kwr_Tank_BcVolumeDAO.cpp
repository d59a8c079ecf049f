/*
 * Stores a volume value together with a tank id and one further value, one combination per row.
 */
#include "tank/Kwr_Tank_BcVolumeDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// The tank id column ends in _18 here, unlike its neighbours.
template <>
const TableSpec<Kwr_Tank_BcVolumeDAO> TableOf<Kwr_Tank_BcVolumeDAO>::spec{
    "Kwr_Tank_BcVolumeDAO",
    "T_Kwr_Tank_BcVolume_12",
    {{"CH_12", &Kwr_Tank_BcVolumeDAO::_h},
     {"CTankID_18", &Kwr_Tank_BcVolumeDAO::_tankID},
     {"CVol_12", &Kwr_Tank_BcVolumeDAO::_vol}}};

template class TableRecord<Kwr_Tank_BcVolumeDAO, subDBDAO>;

Kwr_Tank_BcVolumeDAO::Kwr_Tank_BcVolumeDAO() = default;
Kwr_Tank_BcVolumeDAO::~Kwr_Tank_BcVolumeDAO() = default;

}  // namespace MarvaneSpace
