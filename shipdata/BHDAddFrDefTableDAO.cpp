#include "shipdata/BHDAddFrDefTableDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<BHDAddFrDefTableDAO> TableOf<BHDAddFrDefTableDAO>::spec{
    "BHDAddFrDefTableDAO",
    "T_BHDAddFrDefTable_1",
    {{"CName_1", NameColumn{}},
     {"CFrameNo_1", &BHDAddFrDefTableDAO::frameNo}}};

template class TableRecord<BHDAddFrDefTableDAO, subDBDAO>;

BHDAddFrDefTableDAO::BHDAddFrDefTableDAO() = default;
BHDAddFrDefTableDAO::~BHDAddFrDefTableDAO() = default;

}  // namespace MarvaneSpace
