/*
 * Connects ten stored columns to one record class and builds the record code that serves it.
 */
#include "offshore/Fpso_Tool_Side_Frame_LongiDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// Entries follow byte order, capitals first: CHb_64 stands before Cbeff_64.
template <>
const TableSpec<Fpso_Tool_Side_Frame_LongiDAO> TableOf<Fpso_Tool_Side_Frame_LongiDAO>::spec{
    "Fpso_Tool_Side_Frame_LongiDAO",
    "T_Fpso_Tool_Side_Frame_Longi_64",
    {{"CHb_64", &Fpso_Tool_Side_Frame_LongiDAO::_hb},
     {"Cbeff_64", &Fpso_Tool_Side_Frame_LongiDAO::_beff},
     {"Cdimension_64", &Fpso_Tool_Side_Frame_LongiDAO::_dimension},
     {"Cl_64", &Fpso_Tool_Side_Frame_LongiDAO::_l},
     {"Cmaterial_64", &Fpso_Tool_Side_Frame_LongiDAO::_material},
     {"Cname_64", NameColumn{}},
     {"Cs_64", &Fpso_Tool_Side_Frame_LongiDAO::_s},
     {"Ctp_64", &Fpso_Tool_Side_Frame_LongiDAO::_tp},
     {"Ctype_64", &Fpso_Tool_Side_Frame_LongiDAO::_type},
     {"Cx_64", &Fpso_Tool_Side_Frame_LongiDAO::_x}}};

template class TableRecord<Fpso_Tool_Side_Frame_LongiDAO, subDBDAO>;

// Defaulted outside the class, this counts as user-provided, so even value-initialization does not
// zero the object first; numeric members rely on initializers in the class.
Fpso_Tool_Side_Frame_LongiDAO::Fpso_Tool_Side_Frame_LongiDAO() = default;
Fpso_Tool_Side_Frame_LongiDAO::~Fpso_Tool_Side_Frame_LongiDAO() = default;

}  // namespace MarvaneSpace
