/*
 * Maps Fpso_Impact_LoadDAO to T_Fpso_Impact_Load_61, a single _betaCexp value per row tied to a
 * section.
 */
#include "offshore/Fpso_Impact_LoadDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<Fpso_Impact_LoadDAO> TableOf<Fpso_Impact_LoadDAO>::spec{
    "Fpso_Impact_LoadDAO",
    "T_Fpso_Impact_Load_61",
    {{"CBetaCexp_61", &Fpso_Impact_LoadDAO::_betaCexp}, {"CSectionID_61", &Fpso_Impact_LoadDAO::_sectionID}}};

template class TableRecord<Fpso_Impact_LoadDAO, subDBDAO>;

Fpso_Impact_LoadDAO::Fpso_Impact_LoadDAO() = default;
Fpso_Impact_LoadDAO::~Fpso_Impact_LoadDAO() = default;

// Does not clear or check records itself; what the list holds afterwards is up to findByAttribute,
// whose result is returned.
ResultMsg Fpso_Impact_LoadDAO::FindBySectionID(int sectionId, std::list<Fpso_Impact_LoadDAO*>& records) {
  return findByAttribute("_sectionID", sectionId, records);
}

}  // namespace MarvaneSpace
