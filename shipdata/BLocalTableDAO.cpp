#include "shipdata/BLocalTableDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<BLocalTableDAO> TableOf<BLocalTableDAO>::spec{
    "BLocalTableDAO",
    "T_BLocalTable_4",
    {{"CCurrentState_35", &BLocalTableDAO::currentState},
     {"CEndFrame_37", &BLocalTableDAO::endFrame},
     {"CEndFrameNo_4", &BLocalTableDAO::endFrameNo},
     {"CEndFrameOffset_37", &BLocalTableDAO::endFrameOffset},
     {"CIndex_55", &BLocalTableDAO::index},
     {"CLocalBreadth_4", &BLocalTableDAO::localBreadth},
     {"CName_30", NameColumn{}},
     {"CStartFrame_37", &BLocalTableDAO::startFrame},
     {"CStartFrameNo_4", &BLocalTableDAO::startFrameNo},
     {"CStartFrameOffset_37", &BLocalTableDAO::startFrameOffset},
     {"CTankName_53", &BLocalTableDAO::tankName}}};

template class TableRecord<BLocalTableDAO, subDBDAO>;

BLocalTableDAO::BLocalTableDAO() = default;
BLocalTableDAO::~BLocalTableDAO() = default;

ResultMsg BLocalTableDAO::FindAll(std::list<BLocalTableDAO*>& records) { return findAllInOrder("CIndex_55", records); }

}  // namespace MarvaneSpace
