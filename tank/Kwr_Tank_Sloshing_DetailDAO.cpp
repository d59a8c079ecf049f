/*
 * Stores the detailed sloshing values that go with a tank id, including a part flag and a fill
 * value.
 */
#include "tank/Kwr_Tank_Sloshing_DetailDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// CHfill_18 and CTankID_18 end differently from the other columns. The tank id is CTankID_12 in
// T_Kwr_Tank_Sloshing_12, so the two tables need different column names for the same kind of key.
template <>
const TableSpec<Kwr_Tank_Sloshing_DetailDAO> TableOf<Kwr_Tank_Sloshing_DetailDAO>::spec{
    "Kwr_Tank_Sloshing_DetailDAO",
    "T_Kwr_Tank_Sloshing_Detail_12",
    {{"CAgrd_12", &Kwr_Tank_Sloshing_DetailDAO::_agrd},
     {"CAwf_12", &Kwr_Tank_Sloshing_DetailDAO::_awf},
     {"CAwl_12", &Kwr_Tank_Sloshing_DetailDAO::_awl},
     {"CAwt_12", &Kwr_Tank_Sloshing_DetailDAO::_awt},
     {"CBPart_12", &Kwr_Tank_Sloshing_DetailDAO::_bPart},
     {"CBtk_h_12", &Kwr_Tank_Sloshing_DetailDAO::_btk_h},
     {"CHfill_18", &Kwr_Tank_Sloshing_DetailDAO::_hfill},
     {"CLtk_h_12", &Kwr_Tank_Sloshing_DetailDAO::_ltk_h},
     {"CTankID_18", &Kwr_Tank_Sloshing_DetailDAO::_tankID}}};

template class TableRecord<Kwr_Tank_Sloshing_DetailDAO, subDBDAO>;

Kwr_Tank_Sloshing_DetailDAO::Kwr_Tank_Sloshing_DetailDAO() = default;
Kwr_Tank_Sloshing_DetailDAO::~Kwr_Tank_Sloshing_DetailDAO() = default;

}  // namespace MarvaneSpace
