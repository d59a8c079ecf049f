#include "model/GeometryMTDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<GeometryMTDAO> TableOf<GeometryMTDAO>::spec{
    "GeometryMTDAO",
    "T_GeometryMT_103",
    {{"CStartNodeRef_103", &GeometryMTDAO::_startNodeRef},
     {"CSegmentList_103", &GeometryMTDAO::_segmentList}}};

template class TableRecord<GeometryMTDAO, subDBDAO>;

GeometryMTDAO::GeometryMTDAO() = default;
GeometryMTDAO::~GeometryMTDAO() = default;

}  // namespace MarvaneSpace
