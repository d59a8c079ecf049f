/*
 * Maps Fpso_Fatigue_LoadDAO to T_Fpso_Fatigue_Load_61, one value per row with its order and two
 * keys, and looks rows up by section.
 */
#include "offshore/Fpso_Fatigue_LoadDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// Unlike Fpso_Dynamic_LoadDAO, this layout has no draught or job mode column, so a row cannot be
// told apart by either.
template <>
const TableSpec<Fpso_Fatigue_LoadDAO> TableOf<Fpso_Fatigue_LoadDAO>::spec{
    "Fpso_Fatigue_LoadDAO",
    "T_Fpso_Fatigue_Load_61",
    {{"COrder_61", &Fpso_Fatigue_LoadDAO::_order},
     {"CPrimaryCkey_61", &Fpso_Fatigue_LoadDAO::_primaryCkey},
     {"CSecondaryCkey_61", &Fpso_Fatigue_LoadDAO::_secondaryCkey},
     {"CSectionID_61", &Fpso_Fatigue_LoadDAO::_sectionID},
     {"CValue_61", &Fpso_Fatigue_LoadDAO::_value}}};

template class TableRecord<Fpso_Fatigue_LoadDAO, subDBDAO>;

Fpso_Fatigue_LoadDAO::Fpso_Fatigue_LoadDAO() = default;
Fpso_Fatigue_LoadDAO::~Fpso_Fatigue_LoadDAO() = default;

ResultMsg Fpso_Fatigue_LoadDAO::FindBySectionID(int sectionId, std::list<Fpso_Fatigue_LoadDAO*>& records) {
  return findByAttribute("_sectionID", sectionId, records);
}

}  // namespace MarvaneSpace
