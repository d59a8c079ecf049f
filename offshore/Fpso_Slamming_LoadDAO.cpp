/*
 * Maps Fpso_Slamming_LoadDAO to T_Fpso_Slamming_Load_61, with _betaCexp, _cbl, a draught and
 * _ballastCfull per row, and looks rows up by section.
 */
#include "offshore/Fpso_Slamming_LoadDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<Fpso_Slamming_LoadDAO> TableOf<Fpso_Slamming_LoadDAO>::spec{
    "Fpso_Slamming_LoadDAO",
    "T_Fpso_Slamming_Load_61",
    {{"CBallastCfull_61", &Fpso_Slamming_LoadDAO::_ballastCfull},
     {"CBetaCexp_61", &Fpso_Slamming_LoadDAO::_betaCexp},
     {"CCbl_61", &Fpso_Slamming_LoadDAO::_cbl},
     {"CDraught_61", &Fpso_Slamming_LoadDAO::_draught},
     {"CSectionID_61", &Fpso_Slamming_LoadDAO::_sectionID}}};

template class TableRecord<Fpso_Slamming_LoadDAO, subDBDAO>;

Fpso_Slamming_LoadDAO::Fpso_Slamming_LoadDAO() = default;
Fpso_Slamming_LoadDAO::~Fpso_Slamming_LoadDAO() = default;

// The section is the sole filter; a caller that wants one draught or ballast state has to pick it
// from records.
ResultMsg Fpso_Slamming_LoadDAO::FindBySectionID(int sectionId, std::list<Fpso_Slamming_LoadDAO*>& records) {
  return findByAttribute("_sectionID", sectionId, records);
}

}  // namespace MarvaneSpace
