/*
 * Maps Fpso_Tool_Deck_Stiffener_BeamDAO to T_Fpso_Tool_Deck_Stiffener_Beam_64, a named beam with
 * its dimension, material and effective fields.
 */
#include "offshore/Fpso_Tool_Deck_Stiffener_BeamDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// This is the shortest of the tool deck beam layouts: it has no _a, _p or _n_load, which the
// girder and strong beam both map. Cname_64 uses the NameColumn tag.
template <>
const TableSpec<Fpso_Tool_Deck_Stiffener_BeamDAO> TableOf<Fpso_Tool_Deck_Stiffener_BeamDAO>::spec{
    "Fpso_Tool_Deck_Stiffener_BeamDAO",
    "T_Fpso_Tool_Deck_Stiffener_Beam_64",
    {{"Cbeff_64", &Fpso_Tool_Deck_Stiffener_BeamDAO::_beff},
     {"Cdimension_64", &Fpso_Tool_Deck_Stiffener_BeamDAO::_dimension},
     {"Cl_64", &Fpso_Tool_Deck_Stiffener_BeamDAO::_l},
     {"Cmaterial_64", &Fpso_Tool_Deck_Stiffener_BeamDAO::_material},
     {"Cn_64", &Fpso_Tool_Deck_Stiffener_BeamDAO::_n},
     {"Cname_64", NameColumn{}},
     {"Cs_64", &Fpso_Tool_Deck_Stiffener_BeamDAO::_s},
     {"Ctp_64", &Fpso_Tool_Deck_Stiffener_BeamDAO::_tp}}};

template class TableRecord<Fpso_Tool_Deck_Stiffener_BeamDAO, subDBDAO>;

Fpso_Tool_Deck_Stiffener_BeamDAO::Fpso_Tool_Deck_Stiffener_BeamDAO() = default;
Fpso_Tool_Deck_Stiffener_BeamDAO::~Fpso_Tool_Deck_Stiffener_BeamDAO() = default;

}  // namespace MarvaneSpace
