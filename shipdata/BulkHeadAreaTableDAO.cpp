#include "shipdata/BulkHeadAreaTableDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<BulkHeadAreaTableDAO> TableOf<BulkHeadAreaTableDAO>::spec{
    "BulkHeadAreaTableDAO",
    "T_BulkHeadAreaTable_30",
    {{"CCurrentState_35", &BulkHeadAreaTableDAO::currentState},
     {"CEndFrame_37", &BulkHeadAreaTableDAO::endFrame},
     {"CEndFrameNo_30", &BulkHeadAreaTableDAO::endFrameNo},
     {"CEndFrameOffset_37", &BulkHeadAreaTableDAO::endFrameOffset},
     {"CName_30", NameColumn{}},
     {"CStartFrame_37", &BulkHeadAreaTableDAO::startFrame},
     {"CStartFrameNo_30", &BulkHeadAreaTableDAO::startFrameNo},
     {"CStartFrameOffset_37", &BulkHeadAreaTableDAO::startFrameOffset}}};

template class TableRecord<BulkHeadAreaTableDAO, subDBDAO>;

BulkHeadAreaTableDAO::BulkHeadAreaTableDAO() = default;
BulkHeadAreaTableDAO::~BulkHeadAreaTableDAO() = default;

}  // namespace MarvaneSpace
