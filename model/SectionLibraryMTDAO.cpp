/*
 * Stores a section library in T_SectionLibraryMT_103 as a single mapped column, its bar ID list.
 */
#include "model/SectionLibraryMTDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// The outer braces are the column list, the inner ones its only entry; keep both.
template <>
const TableSpec<SectionLibraryMTDAO> TableOf<SectionLibraryMTDAO>::spec{
    "SectionLibraryMTDAO",
    "T_SectionLibraryMT_103",
    {{"CBarIDList_103", &SectionLibraryMTDAO::_barIDList}}};

template class TableRecord<SectionLibraryMTDAO, subDBDAO>;

SectionLibraryMTDAO::SectionLibraryMTDAO() = default;
SectionLibraryMTDAO::~SectionLibraryMTDAO() = default;

}  // namespace MarvaneSpace
