#include "shipdata/ConstructInfoDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<ConstructInfoDAO> TableOf<ConstructInfoDAO>::spec{
    "ConstructInfoDAO",
    "T_ConstructInfo_1",
    {{"CConstructionContractYear_1", &ConstructInfoDAO::constructionContractYear},
     {"CConstructionContractMonth_1", &ConstructInfoDAO::constructionContractMonth},
     {"CConstructionContractDay_1", &ConstructInfoDAO::constructionContractDay},
     {"CKeelLaidYear_1", &ConstructInfoDAO::keelLaidYear},
     {"CKeelLaidMonth_1", &ConstructInfoDAO::keelLaidMonth},
     {"CKeelLaidDay_1", &ConstructInfoDAO::keelLaidDay},
     {"CDeliYear_1", &ConstructInfoDAO::deliYear},
     {"CdeliMonth_1", &ConstructInfoDAO::deliMonth},
     {"CdeliDay_1", &ConstructInfoDAO::deliDay},
     {"CShipDesigner_1", &ConstructInfoDAO::shipDesigner},
     {"CShipBuilder_1", &ConstructInfoDAO::shipBuilder},
     {"CConComYear_1", &ConstructInfoDAO::conComYear},
     {"CConComMonth_1", &ConstructInfoDAO::conComMonth},
     {"CConComDay_1", &ConstructInfoDAO::conComDay},
     {"CMaConverStartYear_1", &ConstructInfoDAO::maConverStartYear},
     {"CMaConverStartMonth_1", &ConstructInfoDAO::maConverStartMonth},
     {"CMaConverStartDay_1", &ConstructInfoDAO::maConverStartDay},
     {"CMaConverDateYear_1", &ConstructInfoDAO::maConverDateYear},
     {"CMaConverDateMonth_1", &ConstructInfoDAO::maConverDateMonth},
     {"CMaConverDateDay_1", &ConstructInfoDAO::maConverDateDay},
     {"CMaConverShipyard_1", &ConstructInfoDAO::maConverShipyard}}};

template class TableRecord<ConstructInfoDAO, subDBDAO>;
template class OneRowTable<ConstructInfoDAO>;

ConstructInfoDAO::ConstructInfoDAO() = default;
ConstructInfoDAO::~ConstructInfoDAO() = default;

}  // namespace MarvaneSpace
