#include "shipdata/FrameTableDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<FrameTableDAO> TableOf<FrameTableDAO>::spec{
    "FrameTableDAO",
    "T_FrameTable_4",
    {{"CDecimalFlag_4", &FrameTableDAO::decimalFlag},
     {"CFPLLtoFPDistance_49", &FrameTableDAO::fPLLtoFPDistance},
     {"CFR0toAPdistance_4", &FrameTableDAO::fR0toAPdistance},
     {"CFrameDefDir_4", &FrameTableDAO::frameDefDir},
     {"CStationNum_4", &FrameTableDAO::stationNum},
     {"CStationPos_4", &FrameTableDAO::stationPos},
     {"CTransomtoAPdistance_4", &FrameTableDAO::transomtoAPdistance}}};

template class TableRecord<FrameTableDAO, subDBDAO>;
template class OneRowTable<FrameTableDAO>;

FrameTableDAO::FrameTableDAO() = default;
FrameTableDAO::~FrameTableDAO() = default;

}  // namespace MarvaneSpace
