/*
 * Maps TpanelMTDAO to T_TpanelMT_103, with ID lists for its outer contour, seams, plates and
 * stiffeners.
 */
#include "model/TpanelMTDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// The parts are held as ID lists, not inline; CName_103 uses the NameColumn tag instead of a
// member pointer.
template <>
const TableSpec<TpanelMTDAO> TableOf<TpanelMTDAO>::spec{
    "TpanelMTDAO",
    "T_TpanelMT_103",
    {{"CGuid_103", &TpanelMTDAO::_guid},
     {"CName_103", NameColumn{}},
     {"CType_103", &TpanelMTDAO::_type},
     {"COuterContourIDList_103", &TpanelMTDAO::_outerContourIDList},
     {"CSeamIDList_103", &TpanelMTDAO::_seamIDList},
     {"CPlateIDList_103", &TpanelMTDAO::_plateIDList},
     {"CStiffenerIDList_103", &TpanelMTDAO::_stiffenerIDList}}};

template class TableRecord<TpanelMTDAO, subDBDAO>;

TpanelMTDAO::TpanelMTDAO() = default;
TpanelMTDAO::~TpanelMTDAO() = default;

}  // namespace MarvaneSpace
