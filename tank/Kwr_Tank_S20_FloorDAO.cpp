/*
 * Stores the floor values of the S20 group, identified by a record name and a separate floor name.
 * The spec lists the columns and the record template does the storing.
 */
#include "tank/Kwr_Tank_S20_FloorDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// The record name uses the NameColumn marker, while the floor name is an ordinary field. CTc1_11
// and CTc2_11 differ by one digit, so check each pair when editing.
template <>
const TableSpec<Kwr_Tank_S20_FloorDAO> TableOf<Kwr_Tank_S20_FloorDAO>::spec{
    "Kwr_Tank_S20_FloorDAO",
    "T_Kwr_Tank_S20_Floor_11",
    {{"CName_11", NameColumn{}},
     {"CFloor_name_11", &Kwr_Tank_S20_FloorDAO::_floor_name},
     {"CBdb_11", &Kwr_Tank_S20_FloorDAO::_bdb},
     {"CHdb_11", &Kwr_Tank_S20_FloorDAO::_hdb},
     {"CT_11", &Kwr_Tank_S20_FloorDAO::_t},
     {"CTh_11", &Kwr_Tank_S20_FloorDAO::_th},
     {"CBdbh_11", &Kwr_Tank_S20_FloorDAO::_bdbh},
     {"CHh_11", &Kwr_Tank_S20_FloorDAO::_hh},
     {"CPsm_s_11", &Kwr_Tank_S20_FloorDAO::_psm_s},
     {"CReh_11", &Kwr_Tank_S20_FloorDAO::_reh},
     {"CReh_h_11", &Kwr_Tank_S20_FloorDAO::_reh_h},
     {"CIs_near_tbhd_11", &Kwr_Tank_S20_FloorDAO::_is_near_tbhd},
     {"CSl_11", &Kwr_Tank_S20_FloorDAO::_sl},
     {"CS_11", &Kwr_Tank_S20_FloorDAO::_s},
     {"CEta2_11", &Kwr_Tank_S20_FloorDAO::_eta2},
     {"CTc1_11", &Kwr_Tank_S20_FloorDAO::_tc1},
     {"CTc2_11", &Kwr_Tank_S20_FloorDAO::_tc2}}};

template class TableRecord<Kwr_Tank_S20_FloorDAO, subDBDAO>;

Kwr_Tank_S20_FloorDAO::Kwr_Tank_S20_FloorDAO() = default;
Kwr_Tank_S20_FloorDAO::~Kwr_Tank_S20_FloorDAO() = default;

}  // namespace MarvaneSpace
