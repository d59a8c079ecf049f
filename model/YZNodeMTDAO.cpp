/*
 * Maps YZNodeMTDAO, an _id with _y and _z, to T_YZNodeMT_103.
 */
#include "model/YZNodeMTDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// The identifier column here is CId_103, not the CGuid_103 used by PlateOfTPanelMTDAO.
template <>
const TableSpec<YZNodeMTDAO> TableOf<YZNodeMTDAO>::spec{
    "YZNodeMTDAO",
    "T_YZNodeMT_103",
    {{"CId_103", &YZNodeMTDAO::_id},
     {"CY_103", &YZNodeMTDAO::_y},
     {"CZ_103", &YZNodeMTDAO::_z}}};

template class TableRecord<YZNodeMTDAO, subDBDAO>;

YZNodeMTDAO::YZNodeMTDAO() = default;
YZNodeMTDAO::~YZNodeMTDAO() = default;

}  // namespace MarvaneSpace
