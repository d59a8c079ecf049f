/*
 * Maps PlateOfTPanelMTDAO to T_PlateOfTPanelMT_103 by pairing each column name with the member
 * that holds its value.
 */
#include "model/PlateOfTPanelMTDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// Column names are C, the member name with its first letter raised, then _103: _materialRef gives
// CMaterialRef_103.
template <>
const TableSpec<PlateOfTPanelMTDAO> TableOf<PlateOfTPanelMTDAO>::spec{
    "PlateOfTPanelMTDAO",
    "T_PlateOfTPanelMT_103",
    {{"CGuid_103", &PlateOfTPanelMTDAO::_guid},
     {"CMaterialRef_103", &PlateOfTPanelMTDAO::_materialRef},
     {"CThickness_103", &PlateOfTPanelMTDAO::_thickness},
     {"CY_103", &PlateOfTPanelMTDAO::_y},
     {"CZ_103", &PlateOfTPanelMTDAO::_z}}};

template class TableRecord<PlateOfTPanelMTDAO, subDBDAO>;

PlateOfTPanelMTDAO::PlateOfTPanelMTDAO() = default;
PlateOfTPanelMTDAO::~PlateOfTPanelMTDAO() = default;

}  // namespace MarvaneSpace
