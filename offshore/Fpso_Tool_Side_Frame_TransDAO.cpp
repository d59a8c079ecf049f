/*
 * Sets out the table layout of an eight-column record and instantiates the template working on it.
 */
#include "offshore/Fpso_Tool_Side_Frame_TransDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// The compiler checks the member pointers but not the strings: renaming a member breaks the build
// here, while a mistyped column name still compiles.
template <>
const TableSpec<Fpso_Tool_Side_Frame_TransDAO> TableOf<Fpso_Tool_Side_Frame_TransDAO>::spec{
    "Fpso_Tool_Side_Frame_TransDAO",
    "T_Fpso_Tool_Side_Frame_Trans_64",
    {{"Cbeff_64", &Fpso_Tool_Side_Frame_TransDAO::_beff},
     {"Cdimension_64", &Fpso_Tool_Side_Frame_TransDAO::_dimension},
     {"Cl_64", &Fpso_Tool_Side_Frame_TransDAO::_l},
     {"Cmaterial_64", &Fpso_Tool_Side_Frame_TransDAO::_material},
     {"Cname_64", NameColumn{}},
     {"Cpos_64", &Fpso_Tool_Side_Frame_TransDAO::_pos},
     {"Cs_64", &Fpso_Tool_Side_Frame_TransDAO::_s},
     {"Ctp_64", &Fpso_Tool_Side_Frame_TransDAO::_tp}}};

template class TableRecord<Fpso_Tool_Side_Frame_TransDAO, subDBDAO>;

Fpso_Tool_Side_Frame_TransDAO::Fpso_Tool_Side_Frame_TransDAO() = default;
Fpso_Tool_Side_Frame_TransDAO::~Fpso_Tool_Side_Frame_TransDAO() = default;

}  // namespace MarvaneSpace
