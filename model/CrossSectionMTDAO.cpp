#include "model/CrossSectionMTDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<CrossSectionMTDAO> TableOf<CrossSectionMTDAO>::spec{
    "CrossSectionMTDAO",
    "T_CrossSectionMT_103",
    {{"CGuid_103", &CrossSectionMTDAO::_guid},
     {"CName_103", NameColumn{}},
     {"CFrame_103", &CrossSectionMTDAO::_frame},
     {"COffset_103", &CrossSectionMTDAO::_offset},
     {"CType_103", &CrossSectionMTDAO::_type},
     {"CYZNodeIDList_103", &CrossSectionMTDAO::_yZNodeIDList},
     {"CLPanelIDList_103", &CrossSectionMTDAO::_lPanelIDList},
     {"CTPanelIDList_103", &CrossSectionMTDAO::_tPanelIDList}}};

template class TableRecord<CrossSectionMTDAO, subDBDAO>;

CrossSectionMTDAO::CrossSectionMTDAO() = default;
CrossSectionMTDAO::~CrossSectionMTDAO() = default;

}  // namespace MarvaneSpace
