/*
 * Stores a set of tank values under a tank id and finds the rows that belong to a given tank. The
 * spec serves storage by column name, while the lookup goes by field name.
 */
#include "tank/Kwr_Tank_BcInfoDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// Many names differ by one letter, such as CHc_xa_fr_13 and CHc_xf_fr_13. Swapping two fields of
// the same type still compiles, and a write followed by a read would still agree.
template <>
const TableSpec<Kwr_Tank_BcInfoDAO> TableOf<Kwr_Tank_BcInfoDAO>::spec{
    "Kwr_Tank_BcInfoDAO",
    "T_Kwr_Tank_BcInfo_12",
    {{"CBh_12", &Kwr_Tank_BcInfoDAO::_bh},
     {"CBib_12", &Kwr_Tank_BcInfoDAO::_bib},
     {"CBtop_12", &Kwr_Tank_BcInfoDAO::_btop},
     {"CHc_aft_offsetx_13", &Kwr_Tank_BcInfoDAO::_hc_aft_offsetx},
     {"CHc_fore_offsetx_13", &Kwr_Tank_BcInfoDAO::_hc_fore_offsetx},
     {"CHc_h_13", &Kwr_Tank_BcInfoDAO::_hc_h},
     {"CHc_mblk_13", &Kwr_Tank_BcInfoDAO::_hc_mblk},
     {"CHc_xa_fr_13", &Kwr_Tank_BcInfoDAO::_hc_xa_fr},
     {"CHc_xf_fr_13", &Kwr_Tank_BcInfoDAO::_hc_xf_fr},
     {"CHc_y_13", &Kwr_Tank_BcInfoDAO::_hc_y},
     {"CHc_zh_13", &Kwr_Tank_BcInfoDAO::_hc_zh},
     {"CHdb_12", &Kwr_Tank_BcInfoDAO::_hdb},
     {"CHhpl_12", &Kwr_Tank_BcInfoDAO::_hhpl},
     {"CLfs_12", &Kwr_Tank_BcInfoDAO::_lfs},
     {"CLh_12", &Kwr_Tank_BcInfoDAO::_lh},
     {"CLib_12", &Kwr_Tank_BcInfoDAO::_lib},
     {"CTankID_12", &Kwr_Tank_BcInfoDAO::_tankID},
     {"CTheth_12", &Kwr_Tank_BcInfoDAO::_theth},
     {"CVts_12", &Kwr_Tank_BcInfoDAO::_vts}}};

template class TableRecord<Kwr_Tank_BcInfoDAO, subDBDAO>;

Kwr_Tank_BcInfoDAO::Kwr_Tank_BcInfoDAO() = default;
Kwr_Tank_BcInfoDAO::~Kwr_Tank_BcInfoDAO() = default;

// Passes the field name "_tankID", not "CTankID_12".
ResultMsg Kwr_Tank_BcInfoDAO::FindByTankID(int tankId, std::list<Kwr_Tank_BcInfoDAO*>& records) {
  return findByAttribute("_tankID", tankId, records);
}

}  // namespace MarvaneSpace
