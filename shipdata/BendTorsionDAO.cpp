#include "shipdata/BendTorsionDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<BendTorsionDAO> TableOf<BendTorsionDAO>::spec{
    "BendTorsionDAO",
    "T_BendTorsion_49",
    {{"CDesignWave_49", &BendTorsionDAO::designWave},
     {"CDoubleMoment_49", &BendTorsionDAO::doubleMoment},
     {"CRestraintTorque_49", &BendTorsionDAO::restraintTorque},
     {"CX_49", &BendTorsionDAO::x}}};

template class TableRecord<BendTorsionDAO, subDBDAO>;

BendTorsionDAO::BendTorsionDAO() = default;
BendTorsionDAO::~BendTorsionDAO() = default;

}  // namespace MarvaneSpace
