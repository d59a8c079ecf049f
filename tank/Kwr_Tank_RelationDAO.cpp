/*
 * Relates a section and a geometry id to the tanks aft, in the middle and fore, using three
 * separate tank id columns.
 */
#include "tank/Kwr_Tank_RelationDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// CTankIDMID_60 differs from its two partners in both capitals and number.
template <>
const TableSpec<Kwr_Tank_RelationDAO> TableOf<Kwr_Tank_RelationDAO>::spec{
    "Kwr_Tank_RelationDAO",
    "T_Kwr_Tank_Relation_27",
    {{"CBtsec_27", &Kwr_Tank_RelationDAO::_btsec},
     {"CGeomID_27", &Kwr_Tank_RelationDAO::_geomID},
     {"CTankIDAft_27", &Kwr_Tank_RelationDAO::_tankIDAft},
     {"CTankIDFore_27", &Kwr_Tank_RelationDAO::_tankIDFore},
     {"CTankIDMID_60", &Kwr_Tank_RelationDAO::_tankIDMID},
     {"CTsecID_27", &Kwr_Tank_RelationDAO::_tsecID}}};

template class TableRecord<Kwr_Tank_RelationDAO, subDBDAO>;

Kwr_Tank_RelationDAO::Kwr_Tank_RelationDAO() = default;
Kwr_Tank_RelationDAO::~Kwr_Tank_RelationDAO() = default;

}  // namespace MarvaneSpace
