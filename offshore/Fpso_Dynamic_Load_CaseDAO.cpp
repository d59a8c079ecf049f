/*
 * Maps Fpso_Dynamic_Load_CaseDAO to T_Fpso_Dynamic_Load_Case_61, an enabled entry per draught, job
 * mode and section, with a lookup by section.
 */
#include "offshore/Fpso_Dynamic_Load_CaseDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<Fpso_Dynamic_Load_CaseDAO> TableOf<Fpso_Dynamic_Load_CaseDAO>::spec{
    "Fpso_Dynamic_Load_CaseDAO",
    "T_Fpso_Dynamic_Load_Case_61",
    {{"CDraughtID_61", &Fpso_Dynamic_Load_CaseDAO::_draughtID},
     {"CEnabled_61", &Fpso_Dynamic_Load_CaseDAO::_enabled},
     {"CJobmode_61", &Fpso_Dynamic_Load_CaseDAO::_jobmode},
     {"CSectionID_61", &Fpso_Dynamic_Load_CaseDAO::_sectionID}}};

template class TableRecord<Fpso_Dynamic_Load_CaseDAO, subDBDAO>;

Fpso_Dynamic_Load_CaseDAO::Fpso_Dynamic_Load_CaseDAO() = default;
Fpso_Dynamic_Load_CaseDAO::~Fpso_Dynamic_Load_CaseDAO() = default;

// Filters on the section only, so records for different draughts and job modes, enabled or not,
// are left for the caller to sort out.
ResultMsg Fpso_Dynamic_Load_CaseDAO::FindBySectionID(int sectionId, std::list<Fpso_Dynamic_Load_CaseDAO*>& records) {
  return findByAttribute("_sectionID", sectionId, records);
}

}  // namespace MarvaneSpace
