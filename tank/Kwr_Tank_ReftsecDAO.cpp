/*
 * Links a tank to its aft, middle and fore sections by id, together with a regular flag, and finds
 * these links by tank.
 */
#include "tank/Kwr_Tank_ReftsecDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<Kwr_Tank_ReftsecDAO> TableOf<Kwr_Tank_ReftsecDAO>::spec{
    "Kwr_Tank_ReftsecDAO",
    "T_Kwr_Tank_Reftsec_12",
    {{"CAft_tsecID_12", &Kwr_Tank_ReftsecDAO::_aft_tsecID},
     {"CBRegular_12", &Kwr_Tank_ReftsecDAO::_bRegular},
     {"CFore_tsecID_12", &Kwr_Tank_ReftsecDAO::_fore_tsecID},
     {"CMid_tsecID_12", &Kwr_Tank_ReftsecDAO::_mid_tsecID},
     {"CTankID_12", &Kwr_Tank_ReftsecDAO::_tankID}}};

template class TableRecord<Kwr_Tank_ReftsecDAO, subDBDAO>;

Kwr_Tank_ReftsecDAO::Kwr_Tank_ReftsecDAO() = default;
Kwr_Tank_ReftsecDAO::~Kwr_Tank_ReftsecDAO() = default;

// Results go into a list, so the interface allows for more than one row with the same tank id.
ResultMsg Kwr_Tank_ReftsecDAO::FindByTankID(int tankId, std::list<Kwr_Tank_ReftsecDAO*>& records) {
  return findByAttribute("_tankID", tankId, records);
}

}  // namespace MarvaneSpace
