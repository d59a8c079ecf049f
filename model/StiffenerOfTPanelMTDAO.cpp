/*
 * Maps StiffenerOfTPanelMTDAO to T_StiffenerOfTPanelMT_103, one guid and description per row with
 * references for everything else.
 */
#include "model/StiffenerOfTPanelMTDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// Material, section and both end nodes are mapped as references, so no dimensions or coordinates
// are in the row itself; they have to be looked up through these.
template <>
const TableSpec<StiffenerOfTPanelMTDAO> TableOf<StiffenerOfTPanelMTDAO>::spec{
    "StiffenerOfTPanelMTDAO",
    "T_StiffenerOfTPanelMT_103",
    {{"CGuid_103", &StiffenerOfTPanelMTDAO::_guid},
     {"CDescription_103", &StiffenerOfTPanelMTDAO::_description},
     {"CMaterialRef_103", &StiffenerOfTPanelMTDAO::_materialRef},
     {"CSectionRef_103", &StiffenerOfTPanelMTDAO::_sectionRef},
     {"CStartNodeRef_103", &StiffenerOfTPanelMTDAO::_startNodeRef},
     {"CEndNodeRef_103", &StiffenerOfTPanelMTDAO::_endNodeRef}}};

template class TableRecord<StiffenerOfTPanelMTDAO, subDBDAO>;

StiffenerOfTPanelMTDAO::StiffenerOfTPanelMTDAO() = default;
StiffenerOfTPanelMTDAO::~StiffenerOfTPanelMTDAO() = default;

}  // namespace MarvaneSpace
