/*
 * Maps Fpso_Ruled_Export_LoadDAO to T_Fpso_Ruled_Export_Load_61, a named entry with _gx, _gy and
 * _gz at a frame.
 */
#include "offshore/Fpso_Ruled_Export_LoadDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// CName_61 is given by the NameColumn tag, so no member of this class is bound to it.
template <>
const TableSpec<Fpso_Ruled_Export_LoadDAO> TableOf<Fpso_Ruled_Export_LoadDAO>::spec{
    "Fpso_Ruled_Export_LoadDAO",
    "T_Fpso_Ruled_Export_Load_61",
    {{"CFrame_61", &Fpso_Ruled_Export_LoadDAO::_frame},
     {"CGx_61", &Fpso_Ruled_Export_LoadDAO::_gx},
     {"CGy_61", &Fpso_Ruled_Export_LoadDAO::_gy},
     {"CGz_61", &Fpso_Ruled_Export_LoadDAO::_gz},
     {"CName_61", NameColumn{}}}};

template class TableRecord<Fpso_Ruled_Export_LoadDAO, subDBDAO>;

Fpso_Ruled_Export_LoadDAO::Fpso_Ruled_Export_LoadDAO() = default;
Fpso_Ruled_Export_LoadDAO::~Fpso_Ruled_Export_LoadDAO() = default;

}  // namespace MarvaneSpace
