#include "shipdata/HullGirderLoadDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<HullGirderLoadDAO> TableOf<HullGirderLoadDAO>::spec{
    "HullGirderLoadDAO",
    "T_HullGirderLoad_1",
    {{"CBendInputMethod_15", &HullGirderLoadDAO::bendInputMethod},
     {"CBendIsOutput_15", &HullGirderLoadDAO::bendIsOutput},
     {"CBendWorkForm_15", &HullGirderLoadDAO::bendWorkForm},
     {"CShearIsOutput_15", &HullGirderLoadDAO::shearIsOutput},
     {"CShearWorkForm_15", &HullGirderLoadDAO::shearWorkForm}}};

template class TableRecord<HullGirderLoadDAO, subDBDAO>;
template class OneRowTable<HullGirderLoadDAO>;

HullGirderLoadDAO::HullGirderLoadDAO() = default;
HullGirderLoadDAO::~HullGirderLoadDAO() = default;

}  // namespace MarvaneSpace
