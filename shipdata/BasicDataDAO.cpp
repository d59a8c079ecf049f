#include "shipdata/BasicDataDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<BasicDataDAO> TableOf<BasicDataDAO>::spec{
    "BasicDataDAO",
    "T_BasicData_1",
    {{"CAWL_49", &BasicDataDAO::aWL},
     {"CAdk_49", &BasicDataDAO::adk},
     {"CB1_49", &BasicDataDAO::b1},
     {"CBallastDraught_1", &BasicDataDAO::ballastDraught},
     {"CBilgeKeel_1", &BasicDataDAO::bilgeKeel},
     {"CBlockCoefficient_1", &BasicDataDAO::blockCoefficient},
     {"CBlockCoefficient_Tbal_49", &BasicDataDAO::blockCoefficient_Tbal},
     {"CCalflag_8", &BasicDataDAO::calflag},
     {"CD1Distance_1", &BasicDataDAO::d1Distance},
     {"CDeepestEquilibriumWaterline_49", &BasicDataDAO::deepestEquilibriumWaterline},
     {"CDesignDraught_1", &BasicDataDAO::designDraught},
     {"CDesignDraughtDeadweight_1", &BasicDataDAO::designDraughtDeadweight},
     {"CDesignDraughtDisplace_1", &BasicDataDAO::designDraughtDisplace},
     {"CDesignSpeed_1", &BasicDataDAO::designSpeed},
     {"CEmeBallDraught_1", &BasicDataDAO::emeBallDraught},
     {"CFPLLtoFPDistance_1", &BasicDataDAO::fPLLtoFPDistance},
     {"CFPMinDraught_1", &BasicDataDAO::fPMinDraught},
     {"CFPSlamDraughtEmpty_1", &BasicDataDAO::fPSlamDraughtEmpty},
     {"CFPSlamDraughtFull_1", &BasicDataDAO::fPSlamDraughtFull},
     {"CFreeboardType_1", &BasicDataDAO::freeboardType},
     {"CFreeboardlength_1", &BasicDataDAO::freeboardlength},
     {"CFullLoadDraught_1", &BasicDataDAO::fullLoadDraught},
     {"CHeavyBallastDraught_1", &BasicDataDAO::heavyBallastDraught},
     {"CKeelthick_1", &BasicDataDAO::keelthick},
     {"CLPP_1", &BasicDataDAO::lPP},
     {"CLWL_1", &BasicDataDAO::lWL},
     {"CLengthOverall_1", &BasicDataDAO::lengthOverall},
     {"CLightShipWeight_1", &BasicDataDAO::lightShipWeight},
     {"CMainOperateArea_49", &BasicDataDAO::mainOperateArea},
     {"CMaxAngleMorethan40_49", &BasicDataDAO::maxAngleMorethan40},
     {"CMinimumDraughtAP_49", &BasicDataDAO::minimumDraughtAP},
     {"CMinimumDraughtFP_49", &BasicDataDAO::minimumDraughtFP},
     {"CMldDsipAtSD_1", &BasicDataDAO::mldDsipAtSD},
     {"CMouldedBreadth_1", &BasicDataDAO::mouldedBreadth},
     {"CMouldedDepth_1", &BasicDataDAO::mouldedDepth},
     {"COuterPlaThick_1", &BasicDataDAO::outerPlaThick},
     {"CRudderStockFlag_1", &BasicDataDAO::rudderStockFlag},
     {"CRuleLength_1", &BasicDataDAO::ruleLength},
     {"CScantlingDraught_1", &BasicDataDAO::scantlingDraught},
     {"CSummerDeadweight_1", &BasicDataDAO::summerDeadweight},
     {"CSummerLoadLDraught_7", &BasicDataDAO::summerLoadLDraught},
     {"CWaterlineCoefficient_Tbal_49", &BasicDataDAO::waterlineCoefficient_Tbal},
     {"CWaterlineCoefficient_Tsc_49", &BasicDataDAO::waterlineCoefficient_Tsc},
     {"CZf_49", &BasicDataDAO::zf}}};

template class TableRecord<BasicDataDAO, subDBDAO>;
template class OneRowTable<BasicDataDAO>;

BasicDataDAO::BasicDataDAO() = default;
BasicDataDAO::~BasicDataDAO() = default;

}  // namespace MarvaneSpace
