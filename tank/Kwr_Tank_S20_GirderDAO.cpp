/*
 * Stores the girder values of the S20 group, identified by a tank name and a girder name.
 */
#include "tank/Kwr_Tank_S20_GirderDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// Both names are ordinary fields here, with no NameColumn entry, so the tank name has to be set
// through _tank_name. Setting the record's general name does not fill that column.
template <>
const TableSpec<Kwr_Tank_S20_GirderDAO> TableOf<Kwr_Tank_S20_GirderDAO>::spec{
    "Kwr_Tank_S20_GirderDAO",
    "T_Kwr_Tank_S20_Girder_11",
    {{"CTank_name_11", &Kwr_Tank_S20_GirderDAO::_tank_name},
     {"CGirder_name_11", &Kwr_Tank_S20_GirderDAO::_girder_name},
     {"CHdb_11", &Kwr_Tank_S20_GirderDAO::_hdb},
     {"CHh_11", &Kwr_Tank_S20_GirderDAO::_hh},
     {"CT_11", &Kwr_Tank_S20_GirderDAO::_t},
     {"CTh_11", &Kwr_Tank_S20_GirderDAO::_th},
     {"CReh_11", &Kwr_Tank_S20_GirderDAO::_reh},
     {"CReh_h_11", &Kwr_Tank_S20_GirderDAO::_reh_h},
     {"CSymmetry_11", &Kwr_Tank_S20_GirderDAO::_symmetry},
     {"CS_11", &Kwr_Tank_S20_GirderDAO::_s},
     {"CEta2_11", &Kwr_Tank_S20_GirderDAO::_eta2},
     {"CTc1_11", &Kwr_Tank_S20_GirderDAO::_tc1},
     {"CTc2_11", &Kwr_Tank_S20_GirderDAO::_tc2}}};

template class TableRecord<Kwr_Tank_S20_GirderDAO, subDBDAO>;

Kwr_Tank_S20_GirderDAO::Kwr_Tank_S20_GirderDAO() = default;
Kwr_Tank_S20_GirderDAO::~Kwr_Tank_S20_GirderDAO() = default;

}  // namespace MarvaneSpace
