/*
 * Supplies the column table and the compiled record template for a class whose rows carry eight
 * columns.
 */
#include "offshore/Fpso_Tool_Engine_Casing_StiffenerDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// The number after the last "_" is the model version that brought a name in, so Clongi_pos_64
// gives 64 despite its inner "_". These strings must match the stored names with the suffix
// included.
template <>
const TableSpec<Fpso_Tool_Engine_Casing_StiffenerDAO> TableOf<Fpso_Tool_Engine_Casing_StiffenerDAO>::spec{
    "Fpso_Tool_Engine_Casing_StiffenerDAO",
    "T_Fpso_Tool_Engine_Casing_Stiffener_64",
    {{"Cbeff_64", &Fpso_Tool_Engine_Casing_StiffenerDAO::_beff},
     {"Cdimension_64", &Fpso_Tool_Engine_Casing_StiffenerDAO::_dimension},
     {"Cl_64", &Fpso_Tool_Engine_Casing_StiffenerDAO::_l},
     {"Clongi_pos_64", &Fpso_Tool_Engine_Casing_StiffenerDAO::_longi_pos},
     {"Cmaterial_64", &Fpso_Tool_Engine_Casing_StiffenerDAO::_material},
     {"Cname_64", NameColumn{}},
     {"Cs_64", &Fpso_Tool_Engine_Casing_StiffenerDAO::_s},
     {"Ctp_64", &Fpso_Tool_Engine_Casing_StiffenerDAO::_tp}}};

template class TableRecord<Fpso_Tool_Engine_Casing_StiffenerDAO, subDBDAO>;

Fpso_Tool_Engine_Casing_StiffenerDAO::Fpso_Tool_Engine_Casing_StiffenerDAO() = default;
Fpso_Tool_Engine_Casing_StiffenerDAO::~Fpso_Tool_Engine_Casing_StiffenerDAO() = default;

}  // namespace MarvaneSpace
