#include "model/CframeMTDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<CframeMTDAO> TableOf<CframeMTDAO>::spec{
    "CframeMTDAO",
    "T_CframeMT_103",
    {{"CStartFrame_103", &CframeMTDAO::_startFrame},
     {"CSpacing_103", &CframeMTDAO::_spacing}}};

template class TableRecord<CframeMTDAO, subDBDAO>;

CframeMTDAO::CframeMTDAO() = default;
CframeMTDAO::~CframeMTDAO() = default;

}  // namespace MarvaneSpace
