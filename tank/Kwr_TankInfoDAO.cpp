/*
 * Stores a tank's name, its aft and fore limits as frame plus offset, and its corrosion, creation
 * and test types.
 */
#include "tank/Kwr_TankInfoDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// The name goes through NameColumn; the remaining columns point at fields declared for this class.
template <>
const TableSpec<Kwr_TankInfoDAO> TableOf<Kwr_TankInfoDAO>::spec{
    "Kwr_TankInfoDAO",
    "T_Kwr_TankInfo_12",
    {{"CAft_frame_13", &Kwr_TankInfoDAO::_aft_frame},
     {"CAft_offsetx_13", &Kwr_TankInfoDAO::_aft_offsetx},
     {"CCorrosion_type_12", &Kwr_TankInfoDAO::_corrosion_type},
     {"CCreate_type_22", &Kwr_TankInfoDAO::_create_type},
     {"CFore_frame_13", &Kwr_TankInfoDAO::_fore_frame},
     {"CFore_offsetx_13", &Kwr_TankInfoDAO::_fore_offsetx},
     {"CName_12", NameColumn{}},
     {"CTest_type_12", &Kwr_TankInfoDAO::_test_type}}};

template class TableRecord<Kwr_TankInfoDAO, subDBDAO>;

Kwr_TankInfoDAO::Kwr_TankInfoDAO() = default;
Kwr_TankInfoDAO::~Kwr_TankInfoDAO() = default;

}  // namespace MarvaneSpace
