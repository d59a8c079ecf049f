/*
 * Maps Fpso_Tool_Deck_Longi_GirderDAO to T_Fpso_Tool_Deck_Longi_Girder_64, a named girder with its
 * dimension, material and load fields.
 */
#include "offshore/Fpso_Tool_Deck_Longi_GirderDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// Members keep their case in the column name, so _beff gives Cbeff_64. Cn_64 and Cn_load_64 are
// separate columns. Compared with Fpso_Tool_Deck_Strong_BeamDAO, this layout has _b where that one
// has _s.
template <>
const TableSpec<Fpso_Tool_Deck_Longi_GirderDAO> TableOf<Fpso_Tool_Deck_Longi_GirderDAO>::spec{
    "Fpso_Tool_Deck_Longi_GirderDAO",
    "T_Fpso_Tool_Deck_Longi_Girder_64",
    {{"Ca_64", &Fpso_Tool_Deck_Longi_GirderDAO::_a},
     {"Cb_64", &Fpso_Tool_Deck_Longi_GirderDAO::_b},
     {"Cbeff_64", &Fpso_Tool_Deck_Longi_GirderDAO::_beff},
     {"Cdimension_64", &Fpso_Tool_Deck_Longi_GirderDAO::_dimension},
     {"Cl_64", &Fpso_Tool_Deck_Longi_GirderDAO::_l},
     {"Cmaterial_64", &Fpso_Tool_Deck_Longi_GirderDAO::_material},
     {"Cn_64", &Fpso_Tool_Deck_Longi_GirderDAO::_n},
     {"Cn_load_64", &Fpso_Tool_Deck_Longi_GirderDAO::_n_load},
     {"Cname_64", NameColumn{}},
     {"Cp_64", &Fpso_Tool_Deck_Longi_GirderDAO::_p},
     {"Ctp_64", &Fpso_Tool_Deck_Longi_GirderDAO::_tp}}};

template class TableRecord<Fpso_Tool_Deck_Longi_GirderDAO, subDBDAO>;

Fpso_Tool_Deck_Longi_GirderDAO::Fpso_Tool_Deck_Longi_GirderDAO() = default;
Fpso_Tool_Deck_Longi_GirderDAO::~Fpso_Tool_Deck_Longi_GirderDAO() = default;

}  // namespace MarvaneSpace
