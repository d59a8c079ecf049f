#include "model/LStiffenerRefMTDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<LStiffenerRefMTDAO> TableOf<LStiffenerRefMTDAO>::spec{
    "LStiffenerRefMTDAO",
    "T_LStiffenerRefMT_103",
    {{"CRefType_103", &LStiffenerRefMTDAO::_refType},
     {"CLocalRefID_103", &LStiffenerRefMTDAO::_localRefID}}};

template class TableRecord<LStiffenerRefMTDAO, subDBDAO>;

LStiffenerRefMTDAO::LStiffenerRefMTDAO() = default;
LStiffenerRefMTDAO::~LStiffenerRefMTDAO() = default;

}  // namespace MarvaneSpace
