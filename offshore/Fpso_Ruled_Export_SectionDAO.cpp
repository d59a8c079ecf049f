/*
 * Maps Fpso_Ruled_Export_SectionDAO to T_Fpso_Ruled_Export_Section_61, with _cy, _cz, _centerCz
 * and _flatCb for a frame.
 */
#include "offshore/Fpso_Ruled_Export_SectionDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// Despite the table name there is no section ID column; _frame is the field that places a row.
// CCz_61 and CCenterCz_61 are separate values.
template <>
const TableSpec<Fpso_Ruled_Export_SectionDAO> TableOf<Fpso_Ruled_Export_SectionDAO>::spec{
    "Fpso_Ruled_Export_SectionDAO",
    "T_Fpso_Ruled_Export_Section_61",
    {{"CCenterCz_61", &Fpso_Ruled_Export_SectionDAO::_centerCz},
     {"CCy_61", &Fpso_Ruled_Export_SectionDAO::_cy},
     {"CCz_61", &Fpso_Ruled_Export_SectionDAO::_cz},
     {"CFlatCb_61", &Fpso_Ruled_Export_SectionDAO::_flatCb},
     {"CFrame_61", &Fpso_Ruled_Export_SectionDAO::_frame}}};

template class TableRecord<Fpso_Ruled_Export_SectionDAO, subDBDAO>;

Fpso_Ruled_Export_SectionDAO::Fpso_Ruled_Export_SectionDAO() = default;
Fpso_Ruled_Export_SectionDAO::~Fpso_Ruled_Export_SectionDAO() = default;

}  // namespace MarvaneSpace
