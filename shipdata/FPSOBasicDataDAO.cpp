#include "shipdata/FPSOBasicDataDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<FPSOBasicDataDAO> TableOf<FPSOBasicDataDAO>::spec{
    "FPSOBasicDataDAO",
    "T_FPSOBasicData_61",
    {{"CBottomType_61", &FPSOBasicDataDAO::bottomType},
     {"CChangeStrategy_61", &FPSOBasicDataDAO::changeStrategy},
     {"CN_61", &FPSOBasicDataDAO::n},
     {"CNT_61", &FPSOBasicDataDAO::nT},
     {"CNfd_61", &FPSOBasicDataDAO::nfd},
     {"CNr_61", &FPSOBasicDataDAO::nr},
     {"CNt_Interval_61", &FPSOBasicDataDAO::nt_Interval},
     {"CRefitFlag_61", &FPSOBasicDataDAO::refitFlag},
     {"CTbal_61", &FPSOBasicDataDAO::tbal},
     {"CTmax_61", &FPSOBasicDataDAO::tmax},
     {"CTz_61", &FPSOBasicDataDAO::tz},
     {"CV_61", &FPSOBasicDataDAO::v}}};

template class TableRecord<FPSOBasicDataDAO, subDBDAO>;
template class OneRowTable<FPSOBasicDataDAO>;

FPSOBasicDataDAO::FPSOBasicDataDAO() = default;
FPSOBasicDataDAO::~FPSOBasicDataDAO() = default;

}  // namespace MarvaneSpace
