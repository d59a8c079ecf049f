#include "shipdata/DraughtTableListDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<DraughtTableListDAO> TableOf<DraughtTableListDAO>::spec{
    "DraughtTableListDAO",
    "T_DraughtTableList_61",
    {{"CDraughtName_61", &DraughtTableListDAO::draughtName},
     {"CDraughtValue_61", &DraughtTableListDAO::draughtValue},
     {"CGM_61", &DraughtTableListDAO::gM},
     {"CGx_61", &DraughtTableListDAO::gx},
     {"CGy_61", &DraughtTableListDAO::gy},
     {"CGz_61", &DraughtTableListDAO::gz},
     {"CKr_61", &DraughtTableListDAO::kr},
     {"CLwl_61", &DraughtTableListDAO::lwl}}};

template class TableRecord<DraughtTableListDAO, subDBDAO>;

DraughtTableListDAO::DraughtTableListDAO() = default;
DraughtTableListDAO::~DraughtTableListDAO() = default;

}  // namespace MarvaneSpace
