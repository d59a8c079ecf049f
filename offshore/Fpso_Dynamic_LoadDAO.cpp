/*
 * Maps Fpso_Dynamic_LoadDAO to T_Fpso_Dynamic_Load_61, where each row holds one value with its
 * draught, job mode, order and keys, and offers a lookup of the rows of one section.
 */
#include "offshore/Fpso_Dynamic_LoadDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<Fpso_Dynamic_LoadDAO> TableOf<Fpso_Dynamic_LoadDAO>::spec{
    "Fpso_Dynamic_LoadDAO",
    "T_Fpso_Dynamic_Load_61",
    {{"CDraughtID_61", &Fpso_Dynamic_LoadDAO::_draughtID},
     {"CJobmode_61", &Fpso_Dynamic_LoadDAO::_jobmode},
     {"COrder_61", &Fpso_Dynamic_LoadDAO::_order},
     {"CPrimaryCkey_61", &Fpso_Dynamic_LoadDAO::_primaryCkey},
     {"CSecondaryCkey_61", &Fpso_Dynamic_LoadDAO::_secondaryCkey},
     {"CSectionID_61", &Fpso_Dynamic_LoadDAO::_sectionID},
     {"CValue_61", &Fpso_Dynamic_LoadDAO::_value}}};

template class TableRecord<Fpso_Dynamic_LoadDAO, subDBDAO>;

Fpso_Dynamic_LoadDAO::Fpso_Dynamic_LoadDAO() = default;
Fpso_Dynamic_LoadDAO::~Fpso_Dynamic_LoadDAO() = default;

// Searches by the member name _sectionID, not the column name CSectionID_61, and hands back the
// ResultMsg of findByAttribute unchanged.
ResultMsg Fpso_Dynamic_LoadDAO::FindBySectionID(int sectionId, std::list<Fpso_Dynamic_LoadDAO*>& records) {
  return findByAttribute("_sectionID", sectionId, records);
}

}  // namespace MarvaneSpace
