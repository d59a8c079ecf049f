#include "model/LStiffenerOfLPanelMTDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<LStiffenerOfLPanelMTDAO> TableOf<LStiffenerOfLPanelMTDAO>::spec{
    "LStiffenerOfLPanelMTDAO",
    "T_LStiffenerOfLPanelMT_103",
    {{"CGuid_103", &LStiffenerOfLPanelMTDAO::_guid},
     {"CName_103", NameColumn{}},
     {"CDescription_103", &LStiffenerOfLPanelMTDAO::_description},
     {"CMaterialRef_103", &LStiffenerOfLPanelMTDAO::_materialRef},
     {"CSectionRef_103", &LStiffenerOfLPanelMTDAO::_sectionRef},
     {"CDistanceFromStart_103", &LStiffenerOfLPanelMTDAO::_distanceFromStart},
     {"CMeasuringMode_103", &LStiffenerOfLPanelMTDAO::_measuringMode},
     {"CWebAngle_103", &LStiffenerOfLPanelMTDAO::_webAngle},
     {"CFlangeAngle_103", &LStiffenerOfLPanelMTDAO::_flangeAngle}}};

template class TableRecord<LStiffenerOfLPanelMTDAO, subDBDAO>;

LStiffenerOfLPanelMTDAO::LStiffenerOfLPanelMTDAO() = default;
LStiffenerOfLPanelMTDAO::~LStiffenerOfLPanelMTDAO() = default;

}  // namespace MarvaneSpace
