/*
 * Lists seven columns for one record class, drawn from two model versions, and instantiates its
 * record template.
 */
#include "offshore/Fpso_Tool_Side_WallDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// CT_offer_69 came in with version 69, the other names with 64: a file at version 66 has this
// table without that column.
template <>
const TableSpec<Fpso_Tool_Side_WallDAO> TableOf<Fpso_Tool_Side_WallDAO>::spec{
    "Fpso_Tool_Side_WallDAO",
    "T_Fpso_Tool_Side_Wall_64",
    {{"CSb_64", &Fpso_Tool_Side_WallDAO::_sb},
     {"CT_offer_69", &Fpso_Tool_Side_WallDAO::_t_offer},
     {"Cl_64", &Fpso_Tool_Side_WallDAO::_l},
     {"Clongi_pos_64", &Fpso_Tool_Side_WallDAO::_longi_pos},
     {"Cmaterial_64", &Fpso_Tool_Side_WallDAO::_material},
     {"Cname_64", NameColumn{}},
     {"Cs_64", &Fpso_Tool_Side_WallDAO::_s}}};

template class TableRecord<Fpso_Tool_Side_WallDAO, subDBDAO>;

Fpso_Tool_Side_WallDAO::Fpso_Tool_Side_WallDAO() = default;
Fpso_Tool_Side_WallDAO::~Fpso_Tool_Side_WallDAO() = default;

}  // namespace MarvaneSpace
