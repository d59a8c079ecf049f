#include "model/LpanelMTDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<LpanelMTDAO> TableOf<LpanelMTDAO>::spec{
    "LpanelMTDAO",
    "T_LpanelMT_103",
    {{"CGuid_103", &LpanelMTDAO::_guid},
     {"CName_103", NameColumn{}},
     {"CType_103", &LpanelMTDAO::_type},
     {"CBelongsToPSMOrPMA_103", &LpanelMTDAO::_belongsToPSMOrPMA},
     {"CGeomIDList_103", &LpanelMTDAO::_geomIDList},
     {"CPlateIDList_103", &LpanelMTDAO::_plateIDList},
     {"CLstiffenerIDList_103", &LpanelMTDAO::_lstiffenerIDList},
     {"CTstiffenerIDList_103", &LpanelMTDAO::_tstiffenerIDList}}};

template class TableRecord<LpanelMTDAO, subDBDAO>;

LpanelMTDAO::LpanelMTDAO() = default;
LpanelMTDAO::~LpanelMTDAO() = default;

}  // namespace MarvaneSpace
