/*
 * Maps SegmentMTDAO, a segment type with an end node reference, to T_SegmentMT_103.
 */
#include "model/SegmentMTDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// No start node is mapped, so a row alone does not tell where its segment begins.
template <>
const TableSpec<SegmentMTDAO> TableOf<SegmentMTDAO>::spec{
    "SegmentMTDAO",
    "T_SegmentMT_103",
    {{"CSegmentType_103", &SegmentMTDAO::_segmentType},
     {"CEndNodeRef_103", &SegmentMTDAO::_endNodeRef}}};

template class TableRecord<SegmentMTDAO, subDBDAO>;

SegmentMTDAO::SegmentMTDAO() = default;
SegmentMTDAO::~SegmentMTDAO() = default;

}  // namespace MarvaneSpace
