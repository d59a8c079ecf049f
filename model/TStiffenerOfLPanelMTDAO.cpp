/*
 * Maps TStiffenerOfLPanelMTDAO to T_TStiffenerOfLPanelMT_103, combining its own description and
 * direction with references to material, section, stiffeners and panels.
 */
#include "model/TStiffenerOfLPanelMTDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// CName_103 takes a NameColumn tag where the other entries take a member pointer, so no member of
// this class is named for it. The last two entries are lists of references, not single ones.
template <>
const TableSpec<TStiffenerOfLPanelMTDAO> TableOf<TStiffenerOfLPanelMTDAO>::spec{
    "TStiffenerOfLPanelMTDAO",
    "T_TStiffenerOfLPanelMT_103",
    {{"CGuid_103", &TStiffenerOfLPanelMTDAO::_guid},
     {"CName_103", NameColumn{}},
     {"CDirection_103", &TStiffenerOfLPanelMTDAO::_direction},
     {"CDescription_103", &TStiffenerOfLPanelMTDAO::_description},
     {"CMaterialRef_103", &TStiffenerOfLPanelMTDAO::_materialRef},
     {"CSectionRef_103", &TStiffenerOfLPanelMTDAO::_sectionRef},
     {"CLStiffenerRefIDList_103", &TStiffenerOfLPanelMTDAO::_lStiffenerRefIDList},
     {"CLPanelRefIDList_103", &TStiffenerOfLPanelMTDAO::_lPanelRefIDList}}};

template class TableRecord<TStiffenerOfLPanelMTDAO, subDBDAO>;

TStiffenerOfLPanelMTDAO::TStiffenerOfLPanelMTDAO() = default;
TStiffenerOfLPanelMTDAO::~TStiffenerOfLPanelMTDAO() = default;

}  // namespace MarvaneSpace
