/*
 * Maps steel grades to T_StructuralSteelMT_103, with density, elastic constants and strength
 * values beside the guid and grade.
 */
#include "model/StructuralSteelMTDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// The mapping carries no units, so code that reads the density, modulus and stresses has to agree
// on them with the code that writes them.
template <>
const TableSpec<StructuralSteelMTDAO> TableOf<StructuralSteelMTDAO>::spec{
    "StructuralSteelMTDAO",
    "T_StructuralSteelMT_103",
    {{"CGuid_103", &StructuralSteelMTDAO::_guid},
     {"CGrade_103", &StructuralSteelMTDAO::_grade},
     {"CDensity_103", &StructuralSteelMTDAO::_density},
     {"CYoungsModulus_103", &StructuralSteelMTDAO::_youngsModulus},
     {"CPoissonRatio_103", &StructuralSteelMTDAO::_poissonRatio},
     {"CMinimumYieldStress_103", &StructuralSteelMTDAO::_minimumYieldStress},
     {"CTensileStrengthRm_103", &StructuralSteelMTDAO::_tensileStrengthRm}}};

template class TableRecord<StructuralSteelMTDAO, subDBDAO>;

StructuralSteelMTDAO::StructuralSteelMTDAO() = default;
StructuralSteelMTDAO::~StructuralSteelMTDAO() = default;

}  // namespace MarvaneSpace
