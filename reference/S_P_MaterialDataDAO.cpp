/*
 * Maps the subDBDAO-based material record to T_S_P_MaterialData_17, with the same set of fields
 * that S_MaterialDataDAO has over dataDictionaryDAO.
 */
#include "reference/S_P_MaterialDataDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// Although the fields match S_MaterialDataDAO, the column names do not: most end in _17, code and
// use flag in _19, and the GUID in _66.
template <>
const TableSpec<S_P_MaterialDataDAO> TableOf<S_P_MaterialDataDAO>::spec{
    "S_P_MaterialDataDAO",
    "T_S_P_MaterialData_17",
    {{"CCode_19", &S_P_MaterialDataDAO::_code},
     {"CDensity_17", &S_P_MaterialDataDAO::_density},
     {"CFactor_17", &S_P_MaterialDataDAO::_factor},
     {"CGUID_66", &S_P_MaterialDataDAO::_gUID},
     {"CName_17", NameColumn{}},
     {"CPoissonsRatio_17", &S_P_MaterialDataDAO::_poissonsRatio},
     {"CShearModulus_17", &S_P_MaterialDataDAO::_shearModulus},
     {"CTensileStrength_17", &S_P_MaterialDataDAO::_tensileStrength},
     {"CUseFlag_19", &S_P_MaterialDataDAO::_useFlag},
     {"CYieldStrength_17", &S_P_MaterialDataDAO::_yieldStrength},
     {"CYoungsModulus_17", &S_P_MaterialDataDAO::_youngsModulus}}};

template class TableRecord<S_P_MaterialDataDAO, subDBDAO>;

S_P_MaterialDataDAO::S_P_MaterialDataDAO() = default;
S_P_MaterialDataDAO::~S_P_MaterialDataDAO() = default;

}  // namespace MarvaneSpace
