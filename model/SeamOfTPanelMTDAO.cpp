/*
 * Binds SeamOfTPanelMTDAO to T_SeamOfTPanelMT_103, where a row holds a guid and references to two
 * nodes.
 */
#include "model/SeamOfTPanelMTDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// Both a start and an end node are mapped, whereas SegmentMTDAO maps only an end node.
template <>
const TableSpec<SeamOfTPanelMTDAO> TableOf<SeamOfTPanelMTDAO>::spec{
    "SeamOfTPanelMTDAO",
    "T_SeamOfTPanelMT_103",
    {{"CGuid_103", &SeamOfTPanelMTDAO::_guid},
     {"CStartNodeRef_103", &SeamOfTPanelMTDAO::_startNodeRef},
     {"CEndNodeRef_103", &SeamOfTPanelMTDAO::_endNodeRef}}};

template class TableRecord<SeamOfTPanelMTDAO, subDBDAO>;

SeamOfTPanelMTDAO::SeamOfTPanelMTDAO() = default;
SeamOfTPanelMTDAO::~SeamOfTPanelMTDAO() = default;

}  // namespace MarvaneSpace
