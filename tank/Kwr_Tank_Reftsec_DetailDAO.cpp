/*
 * Stores, for a tank id, an aft and a fore limit as frame plus offset, each with a section id of
 * its own.
 */
#include "tank/Kwr_Tank_Reftsec_DetailDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// The endings _12, _13 and _18 all occur here; copy a column name whole, because CTankID_18 is
// CTankID_12 in other tables.
template <>
const TableSpec<Kwr_Tank_Reftsec_DetailDAO> TableOf<Kwr_Tank_Reftsec_DetailDAO>::spec{
    "Kwr_Tank_Reftsec_DetailDAO",
    "T_Kwr_Tank_Reftsec_Detail_12",
    {{"CAft_frame_13", &Kwr_Tank_Reftsec_DetailDAO::_aft_frame},
     {"CAft_offsetx_13", &Kwr_Tank_Reftsec_DetailDAO::_aft_offsetx},
     {"CAft_tsecID_12", &Kwr_Tank_Reftsec_DetailDAO::_aft_tsecID},
     {"CFore_frame_13", &Kwr_Tank_Reftsec_DetailDAO::_fore_frame},
     {"CFore_offsetx_13", &Kwr_Tank_Reftsec_DetailDAO::_fore_offsetx},
     {"CFore_tsecID_12", &Kwr_Tank_Reftsec_DetailDAO::_fore_tsecID},
     {"CTankID_18", &Kwr_Tank_Reftsec_DetailDAO::_tankID}}};

template class TableRecord<Kwr_Tank_Reftsec_DetailDAO, subDBDAO>;

Kwr_Tank_Reftsec_DetailDAO::Kwr_Tank_Reftsec_DetailDAO() = default;
Kwr_Tank_Reftsec_DetailDAO::~Kwr_Tank_Reftsec_DetailDAO() = default;

}  // namespace MarvaneSpace
