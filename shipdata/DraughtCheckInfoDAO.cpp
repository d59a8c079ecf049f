#include "shipdata/DraughtCheckInfoDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<DraughtCheckInfoDAO> TableOf<DraughtCheckInfoDAO>::spec{
    "DraughtCheckInfoDAO",
    "T_DraughtCheckInfo_61",
    {{"CheckFlag_61", &DraughtCheckInfoDAO::checkFlag}}};

template class TableRecord<DraughtCheckInfoDAO, subDBDAO>;
template class OneRowTable<DraughtCheckInfoDAO>;

DraughtCheckInfoDAO::DraughtCheckInfoDAO() = default;
DraughtCheckInfoDAO::~DraughtCheckInfoDAO() = default;

}  // namespace MarvaneSpace
