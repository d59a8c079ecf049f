#include "shipdata/ManagementInfoDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<ManagementInfoDAO> TableOf<ManagementInfoDAO>::spec{
    "ManagementInfoDAO",
    "T_ManagementInfo_1",
    {{"CIMONo_1", &ManagementInfoDAO::iMONo},
     {"CQRTNo_1", &ManagementInfoDAO::qRTNo},
     {"COperAreaType_1", &ManagementInfoDAO::operAreaType},
     {"CNavArea_1", &ManagementInfoDAO::navArea},
     {"CSegment_1", &ManagementInfoDAO::segment}}};

template class TableRecord<ManagementInfoDAO, subDBDAO>;
template class OneRowTable<ManagementInfoDAO>;

ManagementInfoDAO::ManagementInfoDAO() = default;
ManagementInfoDAO::~ManagementInfoDAO() = default;

}  // namespace MarvaneSpace
