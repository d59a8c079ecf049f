/*
 * Maps Fpso_Ruled_Export_BwlDAO to T_Fpso_Ruled_Export_Bwl_61, a _bwl value for a frame and
 * draught.
 */
#include "offshore/Fpso_Ruled_Export_BwlDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// Rows carry a frame rather than a section ID, and this class defines no FindBySectionID.
template <>
const TableSpec<Fpso_Ruled_Export_BwlDAO> TableOf<Fpso_Ruled_Export_BwlDAO>::spec{
    "Fpso_Ruled_Export_BwlDAO",
    "T_Fpso_Ruled_Export_Bwl_61",
    {{"CBwl_61", &Fpso_Ruled_Export_BwlDAO::_bwl},
     {"CDraughtCid_61", &Fpso_Ruled_Export_BwlDAO::_draughtCid},
     {"CFrame_61", &Fpso_Ruled_Export_BwlDAO::_frame}}};

template class TableRecord<Fpso_Ruled_Export_BwlDAO, subDBDAO>;

Fpso_Ruled_Export_BwlDAO::Fpso_Ruled_Export_BwlDAO() = default;
Fpso_Ruled_Export_BwlDAO::~Fpso_Ruled_Export_BwlDAO() = default;

}  // namespace MarvaneSpace
