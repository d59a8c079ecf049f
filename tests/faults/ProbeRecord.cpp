/*
 * Binds the two probe records to their tables: each TableOf specialization pairs column names with
 * the members that hold them, and the explicit instantiation after it generates the TableRecord
 * code for that record. The constructors and destructors are defaulted here, out of line.
 */
#include "ProbeRecord.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<ProbeRecordDAO> TableOf<ProbeRecordDAO>::spec{
    "ProbeRecordDAO",
    kProbeTable,
    {{"CName_1", NameColumn{}},
     {"CNote_1", &ProbeRecordDAO::Note},
     {"CCount_1", &ProbeRecordDAO::Count},
     {"CWeight_1", &ProbeRecordDAO::Weight}}};

template class TableRecord<ProbeRecordDAO, subDBDAO>;

ProbeRecordDAO::ProbeRecordDAO() = default;
ProbeRecordDAO::~ProbeRecordDAO() = default;

template <>
const TableSpec<ConfigProbeDAO> TableOf<ConfigProbeDAO>::spec{
    "ConfigProbeDAO", kConfigProbeTable, {{"CName_1", NameColumn{}}}};

template class TableRecord<ConfigProbeDAO, dataDictionaryDAO>;

ConfigProbeDAO::ConfigProbeDAO() = default;
ConfigProbeDAO::~ConfigProbeDAO() = default;

}  // namespace MarvaneSpace
