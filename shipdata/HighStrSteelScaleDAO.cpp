#include "shipdata/HighStrSteelScaleDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<HighStrSteelScaleDAO> TableOf<HighStrSteelScaleDAO>::spec{
    "HighStrSteelScaleDAO",
    "T_HighStrSteelScale_1",
    {{"CElasticModulus_1", &HighStrSteelScaleDAO::elasticModulus},
     {"CEndFrame_37", &HighStrSteelScaleDAO::endFrame},
     {"CEndFrameNo_33", &HighStrSteelScaleDAO::endFrameNo},
     {"CEndFrameOffset_37", &HighStrSteelScaleDAO::endFrameOffset},
     {"CHStrSteelRangeLongi_1", &HighStrSteelScaleDAO::hStrSteelRangeLongi},
     {"CLower_1", &HighStrSteelScaleDAO::lower},
     {"CLowerMaterialGrade_1", &HighStrSteelScaleDAO::lowerMaterialGrade},
     {"CMainMaterial_1", &HighStrSteelScaleDAO::mainMaterial},
     {"CMiddle_1", &HighStrSteelScaleDAO::middle},
     {"CMiddleMaterialGrade_1", &HighStrSteelScaleDAO::middleMaterialGrade},
     {"CStartFrame_37", &HighStrSteelScaleDAO::startFrame},
     {"CStartFrameNo_33", &HighStrSteelScaleDAO::startFrameNo},
     {"CStartFrameOffset_37", &HighStrSteelScaleDAO::startFrameOffset},
     {"CUpper_1", &HighStrSteelScaleDAO::upper},
     {"CUpperMaterialGrade_1", &HighStrSteelScaleDAO::upperMaterialGrade}}};

template class TableRecord<HighStrSteelScaleDAO, subDBDAO>;
template class OneRowTable<HighStrSteelScaleDAO>;

HighStrSteelScaleDAO::HighStrSteelScaleDAO() = default;
HighStrSteelScaleDAO::~HighStrSteelScaleDAO() = default;

}  // namespace MarvaneSpace
