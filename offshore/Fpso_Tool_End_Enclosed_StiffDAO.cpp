/*
 * Describes the table of a twelve-column record and instantiates its record template; eight
 * columns match those of Fpso_Tool_End_EnclosedDAO, without its Ct_offer_64.
 */
#include "offshore/Fpso_Tool_End_Enclosed_StiffDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<Fpso_Tool_End_Enclosed_StiffDAO> TableOf<Fpso_Tool_End_Enclosed_StiffDAO>::spec{
    "Fpso_Tool_End_Enclosed_StiffDAO",
    "T_Fpso_Tool_End_Enclosed_Stiff_64",
    {{"CB1_64", &Fpso_Tool_End_Enclosed_StiffDAO::_b1},
     {"Cb_64", &Fpso_Tool_End_Enclosed_StiffDAO::_b},
     {"Cbeff_64", &Fpso_Tool_End_Enclosed_StiffDAO::_beff},
     {"Cdimension_64", &Fpso_Tool_End_Enclosed_StiffDAO::_dimension},
     {"Cgamma_64", &Fpso_Tool_End_Enclosed_StiffDAO::_gamma},
     {"Cl_64", &Fpso_Tool_End_Enclosed_StiffDAO::_l},
     {"Cmaterial_64", &Fpso_Tool_End_Enclosed_StiffDAO::_material},
     {"Cname_64", NameColumn{}},
     {"Cs_64", &Fpso_Tool_End_Enclosed_StiffDAO::_s},
     {"Ctp_64", &Fpso_Tool_End_Enclosed_StiffDAO::_tp},
     {"Ctype_64", &Fpso_Tool_End_Enclosed_StiffDAO::_type},
     {"Cx_64", &Fpso_Tool_End_Enclosed_StiffDAO::_x}}};

// Emits the template members defined at this point into this object file, so other units can link
// to them. The specialization of spec stands above it because C++ wants a specialization declared
// before any use that would instantiate the general template.
template class TableRecord<Fpso_Tool_End_Enclosed_StiffDAO, subDBDAO>;

Fpso_Tool_End_Enclosed_StiffDAO::Fpso_Tool_End_Enclosed_StiffDAO() = default;
Fpso_Tool_End_Enclosed_StiffDAO::~Fpso_Tool_End_Enclosed_StiffDAO() = default;

}  // namespace MarvaneSpace
