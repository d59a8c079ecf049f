/*
 * Maps five values to a stored row and builds the record code for them.
 */
#include "tank/Kwr_Tank_BcMidDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// No tank id is among the columns, so the mapped values alone do not say which tank a row belongs
// to. The entries are not sorted by name; a mapped row has to list its columns in their registered
// order.
template <>
const TableSpec<Kwr_Tank_BcMidDAO> TableOf<Kwr_Tank_BcMidDAO>::spec{"Kwr_Tank_BcMidDAO",
                                                                    "T_Kwr_Tank_BcMid_12",
                                                                    {{"CLh_12", &Kwr_Tank_BcMidDAO::_lh},
                                                                     {"CBh_12", &Kwr_Tank_BcMidDAO::_bh},
                                                                     {"CHhpu_12", &Kwr_Tank_BcMidDAO::_hhpu},
                                                                     {"CVhc_12", &Kwr_Tank_BcMidDAO::_vhc},
                                                                     {"CS0_12", &Kwr_Tank_BcMidDAO::_s0}}};

template class TableRecord<Kwr_Tank_BcMidDAO, subDBDAO>;

Kwr_Tank_BcMidDAO::Kwr_Tank_BcMidDAO() = default;
Kwr_Tank_BcMidDAO::~Kwr_Tank_BcMidDAO() = default;

}  // namespace MarvaneSpace
