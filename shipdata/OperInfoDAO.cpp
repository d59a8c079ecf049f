#include "shipdata/OperInfoDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<OperInfoDAO> TableOf<OperInfoDAO>::spec{
    "OperInfoDAO",
    "T_OperInfo_1",
    {{"CShipOwner_1", &OperInfoDAO::shipOwner},
     {"CShipFlag_1", &OperInfoDAO::shipFlag},
     {"CShipOperator_1", &OperInfoDAO::shipOperator},
     {"CSigLetter_1", &OperInfoDAO::sigLetter},
     {"CRegPort_1", &OperInfoDAO::regPort}}};

template class TableRecord<OperInfoDAO, subDBDAO>;
template class OneRowTable<OperInfoDAO>;

OperInfoDAO::OperInfoDAO() = default;
OperInfoDAO::~OperInfoDAO() = default;

}  // namespace MarvaneSpace
