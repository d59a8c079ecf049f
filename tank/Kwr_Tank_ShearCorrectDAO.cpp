/*
 * Stores the shear correction values of a tank together with a location, and finds them by tank
 * id.
 */
#include "tank/Kwr_Tank_ShearCorrectDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// CLocation_13 is the only column here that does not end in _12.
template <>
const TableSpec<Kwr_Tank_ShearCorrectDAO> TableOf<Kwr_Tank_ShearCorrectDAO>::spec{
    "Kwr_Tank_ShearCorrectDAO",
    "T_Kwr_Tank_ShearCorrect_12",
    {{"CAq_n50_12", &Kwr_Tank_ShearCorrectDAO::_aq_n50},
     {"CAt_n50_12", &Kwr_Tank_ShearCorrectDAO::_at_n50},
     {"CIpm_n50_12", &Kwr_Tank_ShearCorrectDAO::_ipm_n50},
     {"CLocation_13", &Kwr_Tank_ShearCorrectDAO::_location},
     {"CNFloor_12", &Kwr_Tank_ShearCorrectDAO::_nFloor},
     {"CNS_12", &Kwr_Tank_ShearCorrectDAO::_nS},
     {"CTankID_12", &Kwr_Tank_ShearCorrectDAO::_tankID},
     {"CVcwbt_12", &Kwr_Tank_ShearCorrectDAO::_vcwbt}}};

template class TableRecord<Kwr_Tank_ShearCorrectDAO, subDBDAO>;

Kwr_Tank_ShearCorrectDAO::Kwr_Tank_ShearCorrectDAO() = default;
Kwr_Tank_ShearCorrectDAO::~Kwr_Tank_ShearCorrectDAO() = default;

// The string must match the field name exactly; it is resolved at run time, so a wrong one still
// compiles.
ResultMsg Kwr_Tank_ShearCorrectDAO::FindByTankID(int tankId, std::list<Kwr_Tank_ShearCorrectDAO*>& records) {
  return findByAttribute("_tankID", tankId, records);
}

}  // namespace MarvaneSpace
