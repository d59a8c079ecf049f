/*
 * Stores the S20 parameters of one named record: densities and permeabilities for the homogeneous
 * and non-homogeneous cases, a steel flag and related values.
 */
#include "tank/Kwr_Tank_S20_ParamDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// The paired columns differ only by "Non_" or "non_", so a swapped field pointer would be easy to
// overlook.
template <>
const TableSpec<Kwr_Tank_S20_ParamDAO> TableOf<Kwr_Tank_S20_ParamDAO>::spec{
    "Kwr_Tank_S20_ParamDAO",
    "T_Kwr_Tank_S20_Param_11",
    {{"CName_11", NameColumn{}},
     {"CHdb_11", &Kwr_Tank_S20_ParamDAO::_hdb},
     {"CHomo_dens_11", &Kwr_Tank_S20_ParamDAO::_homo_dens},
     {"CNon_homo_dens_11", &Kwr_Tank_S20_ParamDAO::_non_homo_dens},
     {"CSg_11", &Kwr_Tank_S20_ParamDAO::_sg},
     {"CPerm_homo_11", &Kwr_Tank_S20_ParamDAO::_perm_homo},
     {"CPerm_non_homo_11", &Kwr_Tank_S20_ParamDAO::_perm_non_homo},
     {"CIs_steel_11", &Kwr_Tank_S20_ParamDAO::_is_steel}}};

template class TableRecord<Kwr_Tank_S20_ParamDAO, subDBDAO>;

Kwr_Tank_S20_ParamDAO::Kwr_Tank_S20_ParamDAO() = default;
Kwr_Tank_S20_ParamDAO::~Kwr_Tank_S20_ParamDAO() = default;

}  // namespace MarvaneSpace
