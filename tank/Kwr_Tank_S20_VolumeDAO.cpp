/*
 * Stores a volume with one further value under a record name.
 */
#include "tank/Kwr_Tank_S20_VolumeDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// Rows are tied to a name through NameColumn, where T_Kwr_Tank_BcVolume_12 uses a tank id.
template <>
const TableSpec<Kwr_Tank_S20_VolumeDAO> TableOf<Kwr_Tank_S20_VolumeDAO>::spec{
    "Kwr_Tank_S20_VolumeDAO",
    "T_Kwr_Tank_S20_Volume_11",
    {{"CName_11", NameColumn{}}, {"CH_11", &Kwr_Tank_S20_VolumeDAO::_h}, {"CVol_11", &Kwr_Tank_S20_VolumeDAO::_vol}}};

template class TableRecord<Kwr_Tank_S20_VolumeDAO, subDBDAO>;

Kwr_Tank_S20_VolumeDAO::Kwr_Tank_S20_VolumeDAO() = default;
Kwr_Tank_S20_VolumeDAO::~Kwr_Tank_S20_VolumeDAO() = default;

}  // namespace MarvaneSpace
