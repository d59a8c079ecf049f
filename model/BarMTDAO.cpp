#include "model/BarMTDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<BarMTDAO> TableOf<BarMTDAO>::spec{
    "BarMTDAO",
    "T_BarMT_103",
    {{"CGuid_103", &BarMTDAO::_guid},
     {"CStandard_103", &BarMTDAO::_standard},
     {"CName_103", NameColumn{}},
     {"CType_103", &BarMTDAO::_type},
     {"CPara_103", &BarMTDAO::_para}}};

template class TableRecord<BarMTDAO, subDBDAO>;

BarMTDAO::BarMTDAO() = default;
BarMTDAO::~BarMTDAO() = default;

}  // namespace MarvaneSpace
