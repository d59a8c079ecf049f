/*
 * Maps Fpso_Psm_SlammingDAO to T_Fpso_Psm_Slamming_64 and finds its rows by section. Many columns
 * match those of Fpso_Psm_ImpactDAO, but each class has its own table and spec.
 */
#include "offshore/Fpso_Psm_SlammingDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// CS_64 and Css_64 are different columns, bound to _s and _ss. CMaterial_69 keeps its own suffix
// in this table, so a column name cannot be built from the table name.
template <>
const TableSpec<Fpso_Psm_SlammingDAO> TableOf<Fpso_Psm_SlammingDAO>::spec{
    "Fpso_Psm_SlammingDAO",
    "T_Fpso_Psm_Slamming_64",
    {{"CMaterial_69", &Fpso_Psm_SlammingDAO::_material},
     {"CS_64", &Fpso_Psm_SlammingDAO::_s},
     {"Cbeff_64", &Fpso_Psm_SlammingDAO::_beff},
     {"Cdimension_64", &Fpso_Psm_SlammingDAO::_dimension},
     {"Cdistance_2_shear_end_64", &Fpso_Psm_SlammingDAO::_distance_2_shear_end},
     {"Clcp_x_64", &Fpso_Psm_SlammingDAO::_lcp_x},
     {"Clshr_64", &Fpso_Psm_SlammingDAO::_lshr},
     {"Cname_64", NameColumn{}},
     {"Cphiw_64", &Fpso_Psm_SlammingDAO::_phiw},
     {"Creh_64", &Fpso_Psm_SlammingDAO::_reh},
     {"Cruletype_64", &Fpso_Psm_SlammingDAO::_ruletype},
     {"CsectionID_64", &Fpso_Psm_SlammingDAO::_sectionID},
     {"Css_64", &Fpso_Psm_SlammingDAO::_ss},
     {"Ctank_attach_64", &Fpso_Psm_SlammingDAO::_tank_attach},
     {"Ctank_psm_64", &Fpso_Psm_SlammingDAO::_tank_psm},
     {"Ctca_flange_64", &Fpso_Psm_SlammingDAO::_tca_flange},
     {"Ctca_web_64", &Fpso_Psm_SlammingDAO::_tca_web},
     {"Ctcp_64", &Fpso_Psm_SlammingDAO::_tcp},
     {"Ctp_64", &Fpso_Psm_SlammingDAO::_tp}}};

template class TableRecord<Fpso_Psm_SlammingDAO, subDBDAO>;

Fpso_Psm_SlammingDAO::Fpso_Psm_SlammingDAO() = default;
Fpso_Psm_SlammingDAO::~Fpso_Psm_SlammingDAO() = default;

// The same _sectionID string serves here as in the _61 tables, although the column is spelt
// CsectionID_64 and theirs CSectionID_61.
ResultMsg Fpso_Psm_SlammingDAO::FindBySectionID(int sectionId, std::list<Fpso_Psm_SlammingDAO*>& records) {
  return findByAttribute("_sectionID", sectionId, records);
}

}  // namespace MarvaneSpace
