/*
 * Maps one offset data point, with its frame, offset, station, type and water line, to a stored
 * row.
 */
#include "tank/Kwr_Offset_DataDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// The numbers _40 and _41 are mixed within the table, so a column's ending cannot be derived from
// the table name.
template <>
const TableSpec<Kwr_Offset_DataDAO> TableOf<Kwr_Offset_DataDAO>::spec{
    "Kwr_Offset_DataDAO",
    "T_Kwr_Offset_Data_40",
    {{"CFrame_40", &Kwr_Offset_DataDAO::_frame},
     {"COffset_40", &Kwr_Offset_DataDAO::_offset},
     {"CStation_41", &Kwr_Offset_DataDAO::_station},
     {"CType_41", &Kwr_Offset_DataDAO::_type},
     {"CWater_line_40", &Kwr_Offset_DataDAO::_water_line},
     {"CX_ap_41", &Kwr_Offset_DataDAO::_x_ap},
     {"CY_40", &Kwr_Offset_DataDAO::_y}}};

template class TableRecord<Kwr_Offset_DataDAO, subDBDAO>;

Kwr_Offset_DataDAO::Kwr_Offset_DataDAO() = default;
Kwr_Offset_DataDAO::~Kwr_Offset_DataDAO() = default;

}  // namespace MarvaneSpace
