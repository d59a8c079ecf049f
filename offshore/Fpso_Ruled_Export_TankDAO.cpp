/*
 * Maps Fpso_Ruled_Export_TankDAO to T_Fpso_Ruled_Export_Tank_61, a named entry with _gx, _gy and
 * _gz at a frame.
 */
#include "offshore/Fpso_Ruled_Export_TankDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// The columns equal those of Fpso_Ruled_Export_LoadDAO, so only the table string separates tank
// rows from load rows.
template <>
const TableSpec<Fpso_Ruled_Export_TankDAO> TableOf<Fpso_Ruled_Export_TankDAO>::spec{
    "Fpso_Ruled_Export_TankDAO",
    "T_Fpso_Ruled_Export_Tank_61",
    {{"CFrame_61", &Fpso_Ruled_Export_TankDAO::_frame},
     {"CGx_61", &Fpso_Ruled_Export_TankDAO::_gx},
     {"CGy_61", &Fpso_Ruled_Export_TankDAO::_gy},
     {"CGz_61", &Fpso_Ruled_Export_TankDAO::_gz},
     {"CName_61", NameColumn{}}}};

template class TableRecord<Fpso_Ruled_Export_TankDAO, subDBDAO>;

Fpso_Ruled_Export_TankDAO::Fpso_Ruled_Export_TankDAO() = default;
Fpso_Ruled_Export_TankDAO::~Fpso_Ruled_Export_TankDAO() = default;

}  // namespace MarvaneSpace
