#include "workspace/SoftwareOperatorDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<SoftwareOperatorDAO> TableOf<SoftwareOperatorDAO>::spec{
    "SoftwareOperatorDAO", "T_SoftwareOperator_1", {{"CName_1", NameColumn{}}}, "new operator"};

template class TableRecord<SoftwareOperatorDAO, totalDAO>;

SoftwareOperatorDAO::SoftwareOperatorDAO() = default;
SoftwareOperatorDAO::~SoftwareOperatorDAO() = default;

int SoftwareOperatorDAO::FindAll(std::list<SoftwareOperatorDAO*>& records) {
  TableRecord::FindAll(records);
  return 0;
}

}  // namespace MarvaneSpace
