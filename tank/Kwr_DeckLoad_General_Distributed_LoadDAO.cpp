/*
 * Describes how a general distributed deck load is stored: a start and an end given by frame,
 * offset and y, a value, a use count and further coordinates. The spec is plain data, and the
 * record template instantiated after it does the work for this class.
 */
#include "tank/Kwr_DeckLoad_General_Distributed_LoadDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// CName_37 carries a NameColumn marker in place of a field pointer, because the name is not mapped
// through a field of this class.
template <>
const TableSpec<Kwr_DeckLoad_General_Distributed_LoadDAO> TableOf<Kwr_DeckLoad_General_Distributed_LoadDAO>::spec{
    "Kwr_DeckLoad_General_Distributed_LoadDAO",
    "T_Kwr_DeckLoad_General_Distributed_Load_37",
    {{"CEnd_frame_40", &Kwr_DeckLoad_General_Distributed_LoadDAO::_end_frame},
     {"CEnd_offset_40", &Kwr_DeckLoad_General_Distributed_LoadDAO::_end_offset},
     {"CEnd_y_37", &Kwr_DeckLoad_General_Distributed_LoadDAO::_end_y},
     {"CName_37", NameColumn{}},
     {"CStart_frame_40", &Kwr_DeckLoad_General_Distributed_LoadDAO::_start_frame},
     {"CStart_offset_40", &Kwr_DeckLoad_General_Distributed_LoadDAO::_start_offset},
     {"CStart_y_37", &Kwr_DeckLoad_General_Distributed_LoadDAO::_start_y},
     {"CUse_count_37", &Kwr_DeckLoad_General_Distributed_LoadDAO::_use_count},
     {"CValue_37", &Kwr_DeckLoad_General_Distributed_LoadDAO::_value},
     {"CX_g_ap_37", &Kwr_DeckLoad_General_Distributed_LoadDAO::_x_g_ap},
     {"CY_g_37", &Kwr_DeckLoad_General_Distributed_LoadDAO::_y_g},
     {"CZ_g_37", &Kwr_DeckLoad_General_Distributed_LoadDAO::_z_g}}};

template class TableRecord<Kwr_DeckLoad_General_Distributed_LoadDAO, subDBDAO>;

Kwr_DeckLoad_General_Distributed_LoadDAO::Kwr_DeckLoad_General_Distributed_LoadDAO() = default;
Kwr_DeckLoad_General_Distributed_LoadDAO::~Kwr_DeckLoad_General_Distributed_LoadDAO() = default;

}  // namespace MarvaneSpace
