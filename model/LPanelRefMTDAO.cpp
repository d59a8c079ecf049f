#include "model/LPanelRefMTDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<LPanelRefMTDAO> TableOf<LPanelRefMTDAO>::spec{
    "LPanelRefMTDAO",
    "T_LPanelRefMT_103",
    {{"CIDRef_103", &LPanelRefMTDAO::_iDRef},
     {"CStart_103", &LPanelRefMTDAO::_start},
     {"CEnd_103", &LPanelRefMTDAO::_end}}};

template class TableRecord<LPanelRefMTDAO, subDBDAO>;

LPanelRefMTDAO::LPanelRefMTDAO() = default;
LPanelRefMTDAO::~LPanelRefMTDAO() = default;

}  // namespace MarvaneSpace
