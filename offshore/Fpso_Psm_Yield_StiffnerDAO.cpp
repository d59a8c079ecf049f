/*
 * Maps Fpso_Psm_Yield_StiffnerDAO to T_Fpso_Psm_Yield_Stiffner_64 and finds its rows by section.
 * Where Fpso_Psm_Yield_PlateDAO keeps _in and _out pairs, this layout has single members such as
 * _beff, _tcp and _tp.
 */
#include "offshore/Fpso_Psm_Yield_StiffnerDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// The hole is described by two columns that sit far apart in the list, Chole_height_64 and
// Cwith_hole_64. The spelling Stiffner is part of the table string, so it must stay as it is for
// the name to match. CMaterial_69 is the one column here without the 64 suffix.
template <>
const TableSpec<Fpso_Psm_Yield_StiffnerDAO> TableOf<Fpso_Psm_Yield_StiffnerDAO>::spec{
    "Fpso_Psm_Yield_StiffnerDAO",
    "T_Fpso_Psm_Yield_Stiffner_64",
    {{"CMaterial_69", &Fpso_Psm_Yield_StiffnerDAO::_material},
     {"CS_64", &Fpso_Psm_Yield_StiffnerDAO::_s},
     {"Cbeff_64", &Fpso_Psm_Yield_StiffnerDAO::_beff},
     {"Cdimension_64", &Fpso_Psm_Yield_StiffnerDAO::_dimension},
     {"Chole_height_64", &Fpso_Psm_Yield_StiffnerDAO::_hole_height},
     {"Clbdg_64", &Fpso_Psm_Yield_StiffnerDAO::_lbdg},
     {"Clcp_x_64", &Fpso_Psm_Yield_StiffnerDAO::_lcp_x},
     {"Clcp_y_64", &Fpso_Psm_Yield_StiffnerDAO::_lcp_y},
     {"Clcp_z_64", &Fpso_Psm_Yield_StiffnerDAO::_lcp_z},
     {"Clshr_64", &Fpso_Psm_Yield_StiffnerDAO::_lshr},
     {"Cname_64", NameColumn{}},
     {"Cphiw_64", &Fpso_Psm_Yield_StiffnerDAO::_phiw},
     {"Creh_64", &Fpso_Psm_Yield_StiffnerDAO::_reh},
     {"Cruletype_64", &Fpso_Psm_Yield_StiffnerDAO::_ruletype},
     {"CsectionID_64", &Fpso_Psm_Yield_StiffnerDAO::_sectionID},
     {"Ctank_attach_64", &Fpso_Psm_Yield_StiffnerDAO::_tank_attach},
     {"Ctank_psm_64", &Fpso_Psm_Yield_StiffnerDAO::_tank_psm},
     {"Ctca_flange_64", &Fpso_Psm_Yield_StiffnerDAO::_tca_flange},
     {"Ctca_web_64", &Fpso_Psm_Yield_StiffnerDAO::_tca_web},
     {"Ctcp_64", &Fpso_Psm_Yield_StiffnerDAO::_tcp},
     {"Ctp_64", &Fpso_Psm_Yield_StiffnerDAO::_tp},
     {"Cwith_hole_64", &Fpso_Psm_Yield_StiffnerDAO::_with_hole}}};

template class TableRecord<Fpso_Psm_Yield_StiffnerDAO, subDBDAO>;

Fpso_Psm_Yield_StiffnerDAO::Fpso_Psm_Yield_StiffnerDAO() = default;
Fpso_Psm_Yield_StiffnerDAO::~Fpso_Psm_Yield_StiffnerDAO() = default;

// The caller receives the ResultMsg of findByAttribute as it is.
ResultMsg Fpso_Psm_Yield_StiffnerDAO::FindBySectionID(int sectionId, std::list<Fpso_Psm_Yield_StiffnerDAO*>& records) {
  return findByAttribute("_sectionID", sectionId, records);
}

}  // namespace MarvaneSpace
