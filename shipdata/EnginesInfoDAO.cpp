#include "shipdata/EnginesInfoDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<EnginesInfoDAO> TableOf<EnginesInfoDAO>::spec{
    "EnginesInfoDAO",
    "T_EnginesInfo_1",
    {{"CMainEngine_1", &EnginesInfoDAO::mainEngine},
     {"CPropellerNum_1", &EnginesInfoDAO::propellerNum}}};

template class TableRecord<EnginesInfoDAO, subDBDAO>;
template class OneRowTable<EnginesInfoDAO>;

EnginesInfoDAO::EnginesInfoDAO() = default;
EnginesInfoDAO::~EnginesInfoDAO() = default;

}  // namespace MarvaneSpace
