#include "model/CompartmentMTDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<CompartmentMTDAO> TableOf<CompartmentMTDAO>::spec{
    "CompartmentMTDAO",
    "T_CompartmentMT_103",
    {{"CGuid_103", &CompartmentMTDAO::_guid},
     {"CName_103", NameColumn{}},
     {"CAftFrame_103", &CompartmentMTDAO::_aftFrame},
     {"CAftOffset_103", &CompartmentMTDAO::_aftOffset},
     {"CForeFrame_103", &CompartmentMTDAO::_foreFrame},
     {"CForeOffset_103", &CompartmentMTDAO::_foreOffset},
     {"CXG_103", &CompartmentMTDAO::_xG},
     {"CYG_103", &CompartmentMTDAO::_yG},
     {"CZG_103", &CompartmentMTDAO::_zG},
     {"CVolume_103", &CompartmentMTDAO::_volume}}};

template class TableRecord<CompartmentMTDAO, subDBDAO>;

CompartmentMTDAO::CompartmentMTDAO() = default;
CompartmentMTDAO::~CompartmentMTDAO() = default;

}  // namespace MarvaneSpace
