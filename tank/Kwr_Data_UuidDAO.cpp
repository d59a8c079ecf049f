/*
 * Ties a record made of a source id, a source type and a uuid to its stored table, and builds the
 * shared record code for it.
 */
#include "tank/Kwr_Data_UuidDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<Kwr_Data_UuidDAO> TableOf<Kwr_Data_UuidDAO>::spec{"Kwr_Data_UuidDAO",
                                                                  "T_Kwr_Data_Uuid_69",
                                                                  {{"CSource_id_69", &Kwr_Data_UuidDAO::_source_id},
                                                                   {"CSource_type_69", &Kwr_Data_UuidDAO::_source_type},
                                                                   {"CUuid_69", &Kwr_Data_UuidDAO::_uuid}}};

// Instantiates the template's members here, so code that sees only their declarations can link to
// them.
template class TableRecord<Kwr_Data_UuidDAO, subDBDAO>;

Kwr_Data_UuidDAO::Kwr_Data_UuidDAO() = default;
Kwr_Data_UuidDAO::~Kwr_Data_UuidDAO() = default;

}  // namespace MarvaneSpace
