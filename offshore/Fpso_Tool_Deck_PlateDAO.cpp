/*
 * Maps Fpso_Tool_Deck_PlateDAO to T_Fpso_Tool_Deck_Plate_64, a named deck plate with its material,
 * dry space and longitudinal position.
 */
#include "offshore/Fpso_Tool_Deck_PlateDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// CSb_64 is bound to _sb and Cs_64 to _s; the capital puts the former at the top of the list.
template <>
const TableSpec<Fpso_Tool_Deck_PlateDAO> TableOf<Fpso_Tool_Deck_PlateDAO>::spec{
    "Fpso_Tool_Deck_PlateDAO",
    "T_Fpso_Tool_Deck_Plate_64",
    {{"CSb_64", &Fpso_Tool_Deck_PlateDAO::_sb},
     {"Cdry_space_64", &Fpso_Tool_Deck_PlateDAO::_dry_space},
     {"Clongi_pos_64", &Fpso_Tool_Deck_PlateDAO::_longi_pos},
     {"Cmaterial_64", &Fpso_Tool_Deck_PlateDAO::_material},
     {"Cn_64", &Fpso_Tool_Deck_PlateDAO::_n},
     {"Cname_64", NameColumn{}},
     {"Cs_64", &Fpso_Tool_Deck_PlateDAO::_s},
     {"Ct_64", &Fpso_Tool_Deck_PlateDAO::_t}}};

template class TableRecord<Fpso_Tool_Deck_PlateDAO, subDBDAO>;

Fpso_Tool_Deck_PlateDAO::Fpso_Tool_Deck_PlateDAO() = default;
Fpso_Tool_Deck_PlateDAO::~Fpso_Tool_Deck_PlateDAO() = default;

}  // namespace MarvaneSpace
