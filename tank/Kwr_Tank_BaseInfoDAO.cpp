/*
 * Maps the basic values kept for a tank to one stored row, with the tank id as an ordinary column
 * beside them. The class adds no logic of its own here: the column list drives the record
 * template.
 */
#include "tank/Kwr_Tank_BaseInfoDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// The compiler checks the field pointers but not the column strings, so a mistyped column name
// shows up only when the table is used. CPipeLowDeck_49 is the one column that does not end in
// _13.
template <>
const TableSpec<Kwr_Tank_BaseInfoDAO> TableOf<Kwr_Tank_BaseInfoDAO>::spec{
    "Kwr_Tank_BaseInfoDAO",
    "T_Kwr_Tank_BaseInfo_13",
    {{"CBeconnected_13", &Kwr_Tank_BaseInfoDAO::_beconnected},
     {"CBedss_13", &Kwr_Tank_BaseInfoDAO::_bedss},
     {"CBwe_13", &Kwr_Tank_BaseInfoDAO::_bwe},
     {"CHair_13", &Kwr_Tank_BaseInfoDAO::_hair},
     {"CHtk_13", &Kwr_Tank_BaseInfoDAO::_htk},
     {"CPdrop_13", &Kwr_Tank_BaseInfoDAO::_pdrop},
     {"CPipeLowDeck_49", &Kwr_Tank_BaseInfoDAO::_pipeLowDeck},
     {"CPpv_13", &Kwr_Tank_BaseInfoDAO::_ppv},
     {"CTankID_13", &Kwr_Tank_BaseInfoDAO::_tankID},
     {"CV_13", &Kwr_Tank_BaseInfoDAO::_v},
     {"CXg_ap_13", &Kwr_Tank_BaseInfoDAO::_xg_ap},
     {"CYg_13", &Kwr_Tank_BaseInfoDAO::_yg},
     {"CZc_13", &Kwr_Tank_BaseInfoDAO::_zc},
     {"CZfd_13", &Kwr_Tank_BaseInfoDAO::_zfd},
     {"CZg_13", &Kwr_Tank_BaseInfoDAO::_zg},
     {"CZtest_13", &Kwr_Tank_BaseInfoDAO::_ztest},
     {"CZtop_13", &Kwr_Tank_BaseInfoDAO::_ztop}}};

template class TableRecord<Kwr_Tank_BaseInfoDAO, subDBDAO>;

Kwr_Tank_BaseInfoDAO::Kwr_Tank_BaseInfoDAO() = default;
Kwr_Tank_BaseInfoDAO::~Kwr_Tank_BaseInfoDAO() = default;

}  // namespace MarvaneSpace
