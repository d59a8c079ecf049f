#include "model/OuterContourMTDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<OuterContourMTDAO> TableOf<OuterContourMTDAO>::spec{
    "OuterContourMTDAO",
    "T_OuterContourMT_103",
    {{"CLPanelRefIDList_103", &OuterContourMTDAO::_lPanelRefIDList}}};

template class TableRecord<OuterContourMTDAO, subDBDAO>;

OuterContourMTDAO::OuterContourMTDAO() = default;
OuterContourMTDAO::~OuterContourMTDAO() = default;

}  // namespace MarvaneSpace
