#include "shipdata/FrameInfoDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<FrameInfoDAO> TableOf<FrameInfoDAO>::spec{
    "FrameInfoDAO",
    "T_FrameInfo_1",
    {{"CFrameNo_1", &FrameInfoDAO::frameNo},
     {"CDistancefromAP_1", &FrameInfoDAO::distancefromAP},
     {"CDistancefromAE_1", &FrameInfoDAO::distancefromAE},
     {"CxAELRatio_1", &FrameInfoDAO::xAELRatio}}};

template class TableRecord<FrameInfoDAO, subDBDAO>;

FrameInfoDAO::FrameInfoDAO() = default;
FrameInfoDAO::~FrameInfoDAO() = default;

}  // namespace MarvaneSpace
