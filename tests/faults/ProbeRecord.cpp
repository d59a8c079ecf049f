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

}  // namespace MarvaneSpace
