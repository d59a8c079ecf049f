/*
 * Stores the top reference point of a tank, its position given by a frame with an offset and by
 * coordinates, and finds it by tank id.
 */
#include "tank/Kwr_Tank_TopRefPointDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// CX_Type_54 and CX_ap_13 feed different fields despite their common start.
template <>
const TableSpec<Kwr_Tank_TopRefPointDAO> TableOf<Kwr_Tank_TopRefPointDAO>::spec{
    "Kwr_Tank_TopRefPointDAO",
    "T_Kwr_Tank_TopRefPoint_12",
    {{"CFrame_54", &Kwr_Tank_TopRefPointDAO::_frame},
     {"COffsetX_54", &Kwr_Tank_TopRefPointDAO::_offsetX},
     {"CTankID_12", &Kwr_Tank_TopRefPointDAO::_tankID},
     {"CX_Type_54", &Kwr_Tank_TopRefPointDAO::_x_Type},
     {"CX_ap_13", &Kwr_Tank_TopRefPointDAO::_x_ap},
     {"CY_12", &Kwr_Tank_TopRefPointDAO::_y},
     {"CZ_12", &Kwr_Tank_TopRefPointDAO::_z}}};

template class TableRecord<Kwr_Tank_TopRefPointDAO, subDBDAO>;

Kwr_Tank_TopRefPointDAO::Kwr_Tank_TopRefPointDAO() = default;
Kwr_Tank_TopRefPointDAO::~Kwr_Tank_TopRefPointDAO() = default;

// Fills a list, so a caller has to handle more than one point.
ResultMsg Kwr_Tank_TopRefPointDAO::FindByTankID(int tankId, std::list<Kwr_Tank_TopRefPointDAO*>& records) {
  return findByAttribute("_tankID", tankId, records);
}

}  // namespace MarvaneSpace
