/*
 * Maps Fpso_Tool_Deck_Strong_BeamDAO to T_Fpso_Tool_Deck_Strong_Beam_64, a named beam with its
 * dimension, material and load fields.
 */
#include "offshore/Fpso_Tool_Deck_Strong_BeamDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// The column for _s is CS_64 here but Cs_64 in Fpso_Tool_Deck_Stiffener_BeamDAO, so entries cannot
// be copied between the two specs unchanged.
template <>
const TableSpec<Fpso_Tool_Deck_Strong_BeamDAO> TableOf<Fpso_Tool_Deck_Strong_BeamDAO>::spec{
    "Fpso_Tool_Deck_Strong_BeamDAO",
    "T_Fpso_Tool_Deck_Strong_Beam_64",
    {{"CS_64", &Fpso_Tool_Deck_Strong_BeamDAO::_s},
     {"Ca_64", &Fpso_Tool_Deck_Strong_BeamDAO::_a},
     {"Cbeff_64", &Fpso_Tool_Deck_Strong_BeamDAO::_beff},
     {"Cdimension_64", &Fpso_Tool_Deck_Strong_BeamDAO::_dimension},
     {"Cl_64", &Fpso_Tool_Deck_Strong_BeamDAO::_l},
     {"Cmaterial_64", &Fpso_Tool_Deck_Strong_BeamDAO::_material},
     {"Cn_64", &Fpso_Tool_Deck_Strong_BeamDAO::_n},
     {"Cn_load_64", &Fpso_Tool_Deck_Strong_BeamDAO::_n_load},
     {"Cname_64", NameColumn{}},
     {"Cp_64", &Fpso_Tool_Deck_Strong_BeamDAO::_p},
     {"Ctp_64", &Fpso_Tool_Deck_Strong_BeamDAO::_tp}}};

// Needs the spec above it, which must be declared before anything instantiates the general one.
template class TableRecord<Fpso_Tool_Deck_Strong_BeamDAO, subDBDAO>;

Fpso_Tool_Deck_Strong_BeamDAO::Fpso_Tool_Deck_Strong_BeamDAO() = default;
Fpso_Tool_Deck_Strong_BeamDAO::~Fpso_Tool_Deck_Strong_BeamDAO() = default;

}  // namespace MarvaneSpace
