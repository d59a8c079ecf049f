/*
 * Maps Fpso_Psm_ImpactDAO to T_Fpso_Psm_Impact_64 and looks its rows up by section. The spec
 * supplies the link between column names and members, and the lookup passes a member name on to
 * findByAttribute.
 */
#include "offshore/Fpso_Psm_ImpactDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// Column strings are not uniform and have to be copied exactly: CMaterial_69 ends in 69 although
// the table ends in 64, and CS_64 raises its letter while Cbeff_64 does not. Entries run in ASCII
// order, so capitals come first.
template <>
const TableSpec<Fpso_Psm_ImpactDAO> TableOf<Fpso_Psm_ImpactDAO>::spec{
    "Fpso_Psm_ImpactDAO",
    "T_Fpso_Psm_Impact_64",
    {{"CMaterial_69", &Fpso_Psm_ImpactDAO::_material},
     {"CS_64", &Fpso_Psm_ImpactDAO::_s},
     {"Calpha_wl_64", &Fpso_Psm_ImpactDAO::_alpha_wl},
     {"Cbeff_64", &Fpso_Psm_ImpactDAO::_beff},
     {"Cdimension_64", &Fpso_Psm_ImpactDAO::_dimension},
     {"Cgamma_wl_64", &Fpso_Psm_ImpactDAO::_gamma_wl},
     {"Clbdg_64", &Fpso_Psm_ImpactDAO::_lbdg},
     {"Clcp_x_64", &Fpso_Psm_ImpactDAO::_lcp_x},
     {"Clcp_y_64", &Fpso_Psm_ImpactDAO::_lcp_y},
     {"Clcp_z_64", &Fpso_Psm_ImpactDAO::_lcp_z},
     {"Clshr_64", &Fpso_Psm_ImpactDAO::_lshr},
     {"Cname_64", NameColumn{}},
     {"Cphiw_64", &Fpso_Psm_ImpactDAO::_phiw},
     {"Creh_64", &Fpso_Psm_ImpactDAO::_reh},
     {"Cruletype_64", &Fpso_Psm_ImpactDAO::_ruletype},
     {"CsectionID_64", &Fpso_Psm_ImpactDAO::_sectionID},
     {"Csigma_crb_64", &Fpso_Psm_ImpactDAO::_sigma_crb},
     {"Ctank_attach_64", &Fpso_Psm_ImpactDAO::_tank_attach},
     {"Ctank_psm_64", &Fpso_Psm_ImpactDAO::_tank_psm},
     {"Ctca_flange_64", &Fpso_Psm_ImpactDAO::_tca_flange},
     {"Ctca_web_64", &Fpso_Psm_ImpactDAO::_tca_web},
     {"Ctcp_64", &Fpso_Psm_ImpactDAO::_tcp},
     {"Ctp_64", &Fpso_Psm_ImpactDAO::_tp},
     {"Cweb_angle_64", &Fpso_Psm_ImpactDAO::_web_angle}}};

template class TableRecord<Fpso_Psm_ImpactDAO, subDBDAO>;

Fpso_Psm_ImpactDAO::Fpso_Psm_ImpactDAO() = default;
Fpso_Psm_ImpactDAO::~Fpso_Psm_ImpactDAO() = default;

// Passes _sectionID, the member's spelling; the column for it here is CsectionID_64, with a small
// s.
ResultMsg Fpso_Psm_ImpactDAO::FindBySectionID(int sectionId, std::list<Fpso_Psm_ImpactDAO*>& records) {
  return findByAttribute("_sectionID", sectionId, records);
}

}  // namespace MarvaneSpace
