#include "section2d/D2_MaxNumberInfoDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<D2_MaxNumberInfoDAO> TableOf<D2_MaxNumberInfoDAO>::spec{
    "D2_MaxNumberInfoDAO",
    "T_D2_MaxNumberInfo_14",
    {{"CGeometryMaxNumber_14", &D2_MaxNumberInfoDAO::geometryMaxNumber},
     {"CHoleMaxNumber_65", &D2_MaxNumberInfoDAO::holeMaxNumber},
     {"CPanelMaxNumber_14", &D2_MaxNumberInfoDAO::panelMaxNumber},
     {"CParaMaxNumber_18", &D2_MaxNumberInfoDAO::paraMaxNumber},
     {"CPlateMaxNumber_27", &D2_MaxNumberInfoDAO::plateMaxNumber},
     {"CSectionMaxNumber_21", &D2_MaxNumberInfoDAO::sectionMaxNumber},
     {"CStiffnerMaxNumber_27", &D2_MaxNumberInfoDAO::stiffnerMaxNumber}}};

template class TableRecord<D2_MaxNumberInfoDAO, subDBDAO>;
template class OneRowTable<D2_MaxNumberInfoDAO>;

D2_MaxNumberInfoDAO::D2_MaxNumberInfoDAO() = default;
D2_MaxNumberInfoDAO::~D2_MaxNumberInfoDAO() = default;

}  // namespace MarvaneSpace
