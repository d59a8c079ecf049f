/*
 * Maps Fpso_Psm_Yield_PlateDAO to T_Fpso_Psm_Yield_Plate_64 and finds its rows by section. Several
 * quantities are stored twice, as an _in and an _out member, so one row describes both sides.
 */
#include "offshore/Fpso_Psm_Yield_PlateDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// The two halves of a pair do not always share a spelling: _tank_in is Ctank_in_64, but _tank_out
// is CTank_out_69 and is listed near the top. CH_69, CMaterial_69 and CT_69 carry the 69 suffix as
// well. When adding a pair, check that the _in column points to the _in member, since a crossed
// pair of the same type still compiles.
template <>
const TableSpec<Fpso_Psm_Yield_PlateDAO> TableOf<Fpso_Psm_Yield_PlateDAO>::spec{
    "Fpso_Psm_Yield_PlateDAO",
    "T_Fpso_Psm_Yield_Plate_64",
    {{"CH_69", &Fpso_Psm_Yield_PlateDAO::_h},
     {"CMaterial_69", &Fpso_Psm_Yield_PlateDAO::_material},
     {"CS_64", &Fpso_Psm_Yield_PlateDAO::_s},
     {"CT_69", &Fpso_Psm_Yield_PlateDAO::_t},
     {"CTank_out_69", &Fpso_Psm_Yield_PlateDAO::_tank_out},
     {"Cbeff_in_64", &Fpso_Psm_Yield_PlateDAO::_beff_in},
     {"Cbeff_out_64", &Fpso_Psm_Yield_PlateDAO::_beff_out},
     {"Cdimension_64", &Fpso_Psm_Yield_PlateDAO::_dimension},
     {"Clbdg_64", &Fpso_Psm_Yield_PlateDAO::_lbdg},
     {"Clcp_x_in_64", &Fpso_Psm_Yield_PlateDAO::_lcp_x_in},
     {"Clcp_x_out_64", &Fpso_Psm_Yield_PlateDAO::_lcp_x_out},
     {"Clcp_y_in_64", &Fpso_Psm_Yield_PlateDAO::_lcp_y_in},
     {"Clcp_y_out_64", &Fpso_Psm_Yield_PlateDAO::_lcp_y_out},
     {"Clcp_z_in_64", &Fpso_Psm_Yield_PlateDAO::_lcp_z_in},
     {"Clcp_z_out_64", &Fpso_Psm_Yield_PlateDAO::_lcp_z_out},
     {"Clshr_64", &Fpso_Psm_Yield_PlateDAO::_lshr},
     {"Cname_64", NameColumn{}},
     {"Cphiw_64", &Fpso_Psm_Yield_PlateDAO::_phiw},
     {"Creh_64", &Fpso_Psm_Yield_PlateDAO::_reh},
     {"Cruletype_64", &Fpso_Psm_Yield_PlateDAO::_ruletype},
     {"CsectionID_64", &Fpso_Psm_Yield_PlateDAO::_sectionID},
     {"Ctank_between_64", &Fpso_Psm_Yield_PlateDAO::_tank_between},
     {"Ctank_in_64", &Fpso_Psm_Yield_PlateDAO::_tank_in},
     {"Ctca_web_64", &Fpso_Psm_Yield_PlateDAO::_tca_web},
     {"Ctcp_in_64", &Fpso_Psm_Yield_PlateDAO::_tcp_in},
     {"Ctcp_out_64", &Fpso_Psm_Yield_PlateDAO::_tcp_out},
     {"Ctp_in_64", &Fpso_Psm_Yield_PlateDAO::_tp_in},
     {"Ctp_out_64", &Fpso_Psm_Yield_PlateDAO::_tp_out}}};

template class TableRecord<Fpso_Psm_Yield_PlateDAO, subDBDAO>;

Fpso_Psm_Yield_PlateDAO::Fpso_Psm_Yield_PlateDAO() = default;
Fpso_Psm_Yield_PlateDAO::~Fpso_Psm_Yield_PlateDAO() = default;

// Selects by section alone, so several records can answer one call and arrive together through
// records.
ResultMsg Fpso_Psm_Yield_PlateDAO::FindBySectionID(int sectionId, std::list<Fpso_Psm_Yield_PlateDAO*>& records) {
  return findByAttribute("_sectionID", sectionId, records);
}

}  // namespace MarvaneSpace
