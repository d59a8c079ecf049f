/*
 * Maps a further group of tank values to a stored row that carries the tank id. The pairs in the
 * spec are all that is particular to this class; the instantiated record template supplies the
 * behaviour.
 */
#include "tank/Kwr_Tank_OtInfoDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// The tank id comes first and the rest follow unsorted. Keep that order when editing, since a
// mapped row must list its columns in the registered order. CBtk_13 and CBtk_mid_13 are separate
// columns with separate fields.
template <>
const TableSpec<Kwr_Tank_OtInfoDAO> TableOf<Kwr_Tank_OtInfoDAO>::spec{"Kwr_Tank_OtInfoDAO",
                                                                      "T_Kwr_Tank_OtInfo_13",
                                                                      {{"CTankID_13", &Kwr_Tank_OtInfoDAO::_tankID},
                                                                       {"CLtk_13", &Kwr_Tank_OtInfoDAO::_ltk},
                                                                       {"CBectbhd_13", &Kwr_Tank_OtInfoDAO::_bectbhd},
                                                                       {"CBtk_13", &Kwr_Tank_OtInfoDAO::_btk},
                                                                       {"CBtk_mid_13", &Kwr_Tank_OtInfoDAO::_btk_mid},
                                                                       {"CLdk_13", &Kwr_Tank_OtInfoDAO::_ldk},
                                                                       {"CBdk_13", &Kwr_Tank_OtInfoDAO::_bdk},
                                                                       {"CLib_13", &Kwr_Tank_OtInfoDAO::_lib},
                                                                       {"CBib_13", &Kwr_Tank_OtInfoDAO::_bib},
                                                                       {"CLfs_13", &Kwr_Tank_OtInfoDAO::_lfs},
                                                                       {"CBtop_13", &Kwr_Tank_OtInfoDAO::_btop},
                                                                       {"CBebaltk_13", &Kwr_Tank_OtInfoDAO::_bebaltk},
                                                                       {"CBwe_13", &Kwr_Tank_OtInfoDAO::_bwe}}};

template class TableRecord<Kwr_Tank_OtInfoDAO, subDBDAO>;

// Defaulted outside the class, so it counts as user-provided: writing the type with empty
// parentheses does not zero the members first.
Kwr_Tank_OtInfoDAO::Kwr_Tank_OtInfoDAO() = default;
Kwr_Tank_OtInfoDAO::~Kwr_Tank_OtInfoDAO() = default;

}  // namespace MarvaneSpace
