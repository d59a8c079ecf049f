/*
 * Ties a record class to its database table through one static column list, then compiles the
 * shared record code for that class here.
 */
#include "offshore/Fpso_Tool_End_EnclosedDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// A pair joins a stored column name to the member that holds its value; Cname_64 carries a
// NameColumn tag instead of a member pointer.
template <>
const TableSpec<Fpso_Tool_End_EnclosedDAO> TableOf<Fpso_Tool_End_EnclosedDAO>::spec{
    "Fpso_Tool_End_EnclosedDAO",
    "T_Fpso_Tool_End_Enclosed_64",
    {{"CB1_64", &Fpso_Tool_End_EnclosedDAO::_b1},
     {"Cb_64", &Fpso_Tool_End_EnclosedDAO::_b},
     {"Cgamma_64", &Fpso_Tool_End_EnclosedDAO::_gamma},
     {"Cmaterial_64", &Fpso_Tool_End_EnclosedDAO::_material},
     {"Cname_64", NameColumn{}},
     {"Cs_64", &Fpso_Tool_End_EnclosedDAO::_s},
     {"Ct_offer_64", &Fpso_Tool_End_EnclosedDAO::_t_offer},
     {"Ctype_64", &Fpso_Tool_End_EnclosedDAO::_type},
     {"Cx_64", &Fpso_Tool_End_EnclosedDAO::_x}}};

template class TableRecord<Fpso_Tool_End_EnclosedDAO, subDBDAO>;

Fpso_Tool_End_EnclosedDAO::Fpso_Tool_End_EnclosedDAO() = default;
Fpso_Tool_End_EnclosedDAO::~Fpso_Tool_End_EnclosedDAO() = default;

}  // namespace MarvaneSpace
