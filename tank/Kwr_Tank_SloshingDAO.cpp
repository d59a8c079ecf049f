/*
 * Stores the sloshing settings of a tank, with a cellular flag and a section id, and finds them by
 * tank id.
 */
#include "tank/Kwr_Tank_SloshingDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// CNwt_12, CNwf_12 and CNwl_12 differ by their last letter before the number, so keep each beside
// its own field.
template <>
const TableSpec<Kwr_Tank_SloshingDAO> TableOf<Kwr_Tank_SloshingDAO>::spec{
    "Kwr_Tank_SloshingDAO",
    "T_Kwr_Tank_Sloshing_12",
    {{"CTankID_12", &Kwr_Tank_SloshingDAO::_tankID},
     {"CBCellular_12", &Kwr_Tank_SloshingDAO::_bCellular},
     {"CNwt_12", &Kwr_Tank_SloshingDAO::_nwt},
     {"CNwf_12", &Kwr_Tank_SloshingDAO::_nwf},
     {"CNwl_12", &Kwr_Tank_SloshingDAO::_nwl},
     {"CNgrd_12", &Kwr_Tank_SloshingDAO::_ngrd},
     {"CTsecID_12", &Kwr_Tank_SloshingDAO::_tsecID}}};

template class TableRecord<Kwr_Tank_SloshingDAO, subDBDAO>;

Kwr_Tank_SloshingDAO::Kwr_Tank_SloshingDAO() = default;
Kwr_Tank_SloshingDAO::~Kwr_Tank_SloshingDAO() = default;

ResultMsg Kwr_Tank_SloshingDAO::FindByTankID(int tankId, std::list<Kwr_Tank_SloshingDAO*>& records) {
  return findByAttribute("_tankID", tankId, records);
}

}  // namespace MarvaneSpace
