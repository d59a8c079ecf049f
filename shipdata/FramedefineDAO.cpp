#include "shipdata/FramedefineDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<FramedefineDAO> TableOf<FramedefineDAO>::spec{
    "FramedefineDAO",
    "T_Framedefine_1",
    {{"CStartFrameNo_1", &FramedefineDAO::startFrameNo},
     {"CFrameDistance_1", &FramedefineDAO::frameDistance}}};

template class TableRecord<FramedefineDAO, subDBDAO>;

FramedefineDAO::FramedefineDAO() = default;
FramedefineDAO::~FramedefineDAO() = default;

}  // namespace MarvaneSpace
