#include "shipdata/ClassAndNotationDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<ClassAndNotationDAO> TableOf<ClassAndNotationDAO>::spec{
    "ClassAndNotationDAO",
    "T_ClassAndNotation_1",
    {{"CAutoCtrlNotation_1", &ClassAndNotationDAO::autoCtrlNotation},
     {"CBCnotation_1", &ClassAndNotationDAO::bCnotation},
     {"CBlockLoading_33", &ClassAndNotationDAO::blockLoading},
     {"CQRTClassCharacter_1", &ClassAndNotationDAO::qRTClassCharacter},
     {"CCargoNotation_1", &ClassAndNotationDAO::cargoNotation},
     {"CClass1_1", &ClassAndNotationDAO::class1},
     {"CClass2_1", &ClassAndNotationDAO::class2},
     {"CClassNo_1", &ClassAndNotationDAO::classNo},
     {"CClassType_1", &ClassAndNotationDAO::classType},
     {"CEnvProNotation_1", &ClassAndNotationDAO::envProNotation},
     {"CFormerClass1_1", &ClassAndNotationDAO::formerClass1},
     {"CFormerClass2_1", &ClassAndNotationDAO::formerClass2},
     {"CFormerClassType_1", &ClassAndNotationDAO::formerClassType},
     {"CGrabAddition_1", &ClassAndNotationDAO::grabAddition},
     {"CGrabMass_1", &ClassAndNotationDAO::grabMass},
     {"CNoMP_1", &ClassAndNotationDAO::noMP},
     {"CRefPlantNotation_1", &ClassAndNotationDAO::refPlantNotation},
     {"CSerResNotation_1", &ClassAndNotationDAO::serResNotation},
     {"CShipTypeNotation_1", &ClassAndNotationDAO::shipTypeNotation},
     {"CSpecDutyNotation_1", &ClassAndNotationDAO::specDutyNotation},
     {"CSpecEquipNotation_1", &ClassAndNotationDAO::specEquipNotation},
     {"CSpecFeaNotation_1", &ClassAndNotationDAO::specFeaNotation},
     {"CSpecInspecNotation_1", &ClassAndNotationDAO::specInspecNotation},
     {"Cholds_33", &ClassAndNotationDAO::holds}}};

template class TableRecord<ClassAndNotationDAO, subDBDAO>;
template class OneRowTable<ClassAndNotationDAO>;

ClassAndNotationDAO::ClassAndNotationDAO() = default;
ClassAndNotationDAO::~ClassAndNotationDAO() = default;

}  // namespace MarvaneSpace
