#include "model/PlateOfLPanelMTDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<PlateOfLPanelMTDAO> TableOf<PlateOfLPanelMTDAO>::spec{
    "PlateOfLPanelMTDAO",
    "T_PlateOfLPanelMT_103",
    {{"CWidth_103", &PlateOfLPanelMTDAO::_width},
     {"CThickness_103", &PlateOfLPanelMTDAO::_thickness}}};

template class TableRecord<PlateOfLPanelMTDAO, subDBDAO>;

PlateOfLPanelMTDAO::PlateOfLPanelMTDAO() = default;
PlateOfLPanelMTDAO::~PlateOfLPanelMTDAO() = default;

}  // namespace MarvaneSpace
