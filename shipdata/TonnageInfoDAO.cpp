#include "shipdata/TonnageInfoDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<TonnageInfoDAO> TableOf<TonnageInfoDAO>::spec{
    "TonnageInfoDAO",
    "T_TonnageInfo_1",
    {{"CGrossTon_1", &TonnageInfoDAO::grossTon},
     {"CNetTon_1", &TonnageInfoDAO::netTon}}};

template class TableRecord<TonnageInfoDAO, subDBDAO>;
template class OneRowTable<TonnageInfoDAO>;

TonnageInfoDAO::TonnageInfoDAO() = default;
TonnageInfoDAO::~TonnageInfoDAO() = default;

}  // namespace MarvaneSpace
