/*
 * Ties a material record's fields to the columns of T_S_MaterialData_5 and compiles the shared
 * TableRecord code for it on top of dataDictionaryDAO.
 */
#include "reference/S_MaterialDataDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// The column suffix does not always follow the table's 5: code and use flag end in _6 and the GUID
// in _10, so names have to be copied, not derived.
template <>
const TableSpec<S_MaterialDataDAO> TableOf<S_MaterialDataDAO>::spec{
    "S_MaterialDataDAO",
    "T_S_MaterialData_5",
    {{"CCode_6", &S_MaterialDataDAO::_code},
     {"CDensity_5", &S_MaterialDataDAO::_density},
     {"CFactor_5", &S_MaterialDataDAO::_factor},
     {"CGUID_10", &S_MaterialDataDAO::_gUID},
     {"CName_5", NameColumn{}},
     {"CPoissonsRatio_5", &S_MaterialDataDAO::_poissonsRatio},
     {"CShearModulus_5", &S_MaterialDataDAO::_shearModulus},
     {"CTensileStrength_5", &S_MaterialDataDAO::_tensileStrength},
     {"CUseFlag_6", &S_MaterialDataDAO::_useFlag},
     {"CYieldStrength_5", &S_MaterialDataDAO::_yieldStrength},
     {"CYoungsModulus_5", &S_MaterialDataDAO::_youngsModulus}}};

template class TableRecord<S_MaterialDataDAO, dataDictionaryDAO>;

S_MaterialDataDAO::S_MaterialDataDAO() = default;
S_MaterialDataDAO::~S_MaterialDataDAO() = default;

}  // namespace MarvaneSpace
