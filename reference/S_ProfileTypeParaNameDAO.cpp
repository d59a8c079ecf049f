/*
 * Maps rows that hold a standard and a user parameter name for a profile type to
 * T_S_ProfileTypeParaName_8.
 */
#include "reference/S_ProfileTypeParaNameDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// Both names sit in the same row, so one record gives the translation between them.
template <>
const TableSpec<S_ProfileTypeParaNameDAO> TableOf<S_ProfileTypeParaNameDAO>::spec{
    "S_ProfileTypeParaNameDAO",
    "T_S_ProfileTypeParaName_8",
    {{"CProfileType_8", &S_ProfileTypeParaNameDAO::_profileType},
     {"CStandardParaName_8", &S_ProfileTypeParaNameDAO::_standardParaName},
     {"CUserParaName_8", &S_ProfileTypeParaNameDAO::_userParaName}}};

template class TableRecord<S_ProfileTypeParaNameDAO, dataDictionaryDAO>;

S_ProfileTypeParaNameDAO::S_ProfileTypeParaNameDAO() = default;
S_ProfileTypeParaNameDAO::~S_ProfileTypeParaNameDAO() = default;

}  // namespace MarvaneSpace
