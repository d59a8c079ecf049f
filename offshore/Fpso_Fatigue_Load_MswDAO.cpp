/*
 * Maps Fpso_Fatigue_Load_MswDAO to T_Fpso_Fatigue_Load_Msw_61, which keeps _mswCvn and _mswCvp for
 * a section.
 */
#include "offshore/Fpso_Fatigue_Load_MswDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<Fpso_Fatigue_Load_MswDAO> TableOf<Fpso_Fatigue_Load_MswDAO>::spec{
    "Fpso_Fatigue_Load_MswDAO",
    "T_Fpso_Fatigue_Load_Msw_61",
    {{"CMswCvn_61", &Fpso_Fatigue_Load_MswDAO::_mswCvn},
     {"CMswCvp_61", &Fpso_Fatigue_Load_MswDAO::_mswCvp},
     {"CSectionID_61", &Fpso_Fatigue_Load_MswDAO::_sectionID}}};

template class TableRecord<Fpso_Fatigue_Load_MswDAO, subDBDAO>;

Fpso_Fatigue_Load_MswDAO::Fpso_Fatigue_Load_MswDAO() = default;
Fpso_Fatigue_Load_MswDAO::~Fpso_Fatigue_Load_MswDAO() = default;

// The attribute is passed as a string, so renaming the member breaks the spec at compile time but
// gives no error here.
ResultMsg Fpso_Fatigue_Load_MswDAO::FindBySectionID(int sectionId, std::list<Fpso_Fatigue_Load_MswDAO*>& records) {
  return findByAttribute("_sectionID", sectionId, records);
}

}  // namespace MarvaneSpace
