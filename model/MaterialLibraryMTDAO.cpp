#include "model/MaterialLibraryMTDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<MaterialLibraryMTDAO> TableOf<MaterialLibraryMTDAO>::spec{
    "MaterialLibraryMTDAO",
    "T_MaterialLibraryMT_103",
    {{"CStructuralSteelIDList_103", &MaterialLibraryMTDAO::_structuralSteelIDList}}};

template class TableRecord<MaterialLibraryMTDAO, subDBDAO>;

MaterialLibraryMTDAO::MaterialLibraryMTDAO() = default;
MaterialLibraryMTDAO::~MaterialLibraryMTDAO() = default;

}  // namespace MarvaneSpace
