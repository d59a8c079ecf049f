/*
 * Ties the fields of PrincipalParticularsMTDAO to T_PrincipalParticularsMT_103: main dimensions,
 * draughts, weights, coefficients, reference positions and a few type and has/has-not entries. The
 * spec names the class, the table and the columns, and TableRecord is then instantiated for the
 * class so that its code exists for this type.
 */
#include "model/PrincipalParticularsMTDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// Each entry pairs a column string with a pointer to a member, so a misspelt member fails to
// compile while a misspelt column does not. Swapping two pointers of the same type, such as the
// Tsc and Tbal variants of a coefficient, would also compile and exchange their values. Only the
// first letter of the member name changes case, which shows in acronyms: CFPMinDraught_103 goes
// with _fPMinDraught and CAWL_103 with _aWL.
template <>
const TableSpec<PrincipalParticularsMTDAO> TableOf<PrincipalParticularsMTDAO>::spec{
    "PrincipalParticularsMTDAO",
    "T_PrincipalParticularsMT_103",
    {{"CShipType_103", &PrincipalParticularsMTDAO::_shipType},
     {"CLengthOverall_103", &PrincipalParticularsMTDAO::_lengthOverall},
     {"CLengthOfWaterlineTsc_103", &PrincipalParticularsMTDAO::_lengthOfWaterlineTsc},
     {"CLengthBetweenPerpendiculars_103", &PrincipalParticularsMTDAO::_lengthBetweenPerpendiculars},
     {"CFreeboardLength_103", &PrincipalParticularsMTDAO::_freeboardLength},
     {"CMouldedBreadth_103", &PrincipalParticularsMTDAO::_mouldedBreadth},
     {"CMouldedDepth_103", &PrincipalParticularsMTDAO::_mouldedDepth},
     {"CScantlingDraught_103", &PrincipalParticularsMTDAO::_scantlingDraught},
     {"CNormalBallastDraught_103", &PrincipalParticularsMTDAO::_normalBallastDraught},
     {"CHeavyBallastDraught_103", &PrincipalParticularsMTDAO::_heavyBallastDraught},
     {"CSlammingDraughtEmptyFP_103", &PrincipalParticularsMTDAO::_slammingDraughtEmptyFP},
     {"CSlammingDraughtFullFP_103", &PrincipalParticularsMTDAO::_slammingDraughtFullFP},
     {"CDesignDraught_103", &PrincipalParticularsMTDAO::_designDraught},
     {"CFullLoadDraught_103", &PrincipalParticularsMTDAO::_fullLoadDraught},
     {"CEmergencyBallastDraught_103", &PrincipalParticularsMTDAO::_emergencyBallastDraught},
     {"CFPMinDraught_103", &PrincipalParticularsMTDAO::_fPMinDraught},
     {"CAPMinDraught_103", &PrincipalParticularsMTDAO::_aPMinDraught},
     {"CSummerLoadLineDraught_103", &PrincipalParticularsMTDAO::_summerLoadLineDraught},
     {"CDesignDraughtDisplacement_103", &PrincipalParticularsMTDAO::_designDraughtDisplacement},
     {"CKeelThickness_103", &PrincipalParticularsMTDAO::_keelThickness},
     {"COuterPlatingThickness_103", &PrincipalParticularsMTDAO::_outerPlatingThickness},
     {"CSummerLoadLineDeadweight_103", &PrincipalParticularsMTDAO::_summerLoadLineDeadweight},
     {"CLightWeight_103", &PrincipalParticularsMTDAO::_lightWeight},
     {"CBlockCoefficientTsc_103", &PrincipalParticularsMTDAO::_blockCoefficientTsc},
     {"CBlockCoefficientTbal_103", &PrincipalParticularsMTDAO::_blockCoefficientTbal},
     {"CWaterlineCoefficientTsc_103", &PrincipalParticularsMTDAO::_waterlineCoefficientTsc},
     {"CWaterlineCoefficientTbal_103", &PrincipalParticularsMTDAO::_waterlineCoefficientTbal},
     {"CDeepestEquilibriumWaterline_103", &PrincipalParticularsMTDAO::_deepestEquilibriumWaterline},
     {"CAWL_103", &PrincipalParticularsMTDAO::_aWL},
     {"CAdk_103", &PrincipalParticularsMTDAO::_adk},
     {"CTransomtoAPdistance_103", &PrincipalParticularsMTDAO::_transomtoAPdistance},
     {"CAPPos_103", &PrincipalParticularsMTDAO::_aPPos},
     {"CFPLLPos_103", &PrincipalParticularsMTDAO::_fPLLPos},
     {"CDesignSpeed_103", &PrincipalParticularsMTDAO::_designSpeed},
     {"CFreeboardType_103", &PrincipalParticularsMTDAO::_freeboardType},
     {"CHasBilgeKeel_103", &PrincipalParticularsMTDAO::_hasBilgeKeel},
     {"CHasRudderStock_103", &PrincipalParticularsMTDAO::_hasRudderStock}}};

// Stands after the spec because a specialization must be declared before any use that would
// instantiate the general template.
template class TableRecord<PrincipalParticularsMTDAO, subDBDAO>;

// Defaulted outside the class, this counts as user-provided, so value-initialising an object does
// not zero it first; fields start with whatever initialiser their declaration gives.
PrincipalParticularsMTDAO::PrincipalParticularsMTDAO() = default;
PrincipalParticularsMTDAO::~PrincipalParticularsMTDAO() = default;

}  // namespace MarvaneSpace
