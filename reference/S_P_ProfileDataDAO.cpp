/*
 * Maps a profile record, with its necessary and optional parameter names and values, to
 * T_S_P_ProfileData_16 and compiles its TableRecord code over subDBDAO.
 */
#include "reference/S_P_ProfileDataDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// Parameter names and values sit in separate columns, so code that changes one list has to
// consider the other. The GUID column ends in _66 and the use flag in _17, unlike the rest, which
// end in _16.
template <>
const TableSpec<S_P_ProfileDataDAO> TableOf<S_P_ProfileDataDAO>::spec{
    "S_P_ProfileDataDAO",
    "T_S_P_ProfileData_16",
    {{"CCode_16", &S_P_ProfileDataDAO::_code},
     {"CGUID_66", &S_P_ProfileDataDAO::_gUID},
     {"CImageFilePath_16", &S_P_ProfileDataDAO::_imageFilePath},
     {"CName_16", NameColumn{}},
     {"CNecessaryParaNames_16", &S_P_ProfileDataDAO::_necessaryParaNames},
     {"CNecessaryParaValues_16", &S_P_ProfileDataDAO::_necessaryParaValues},
     {"COptionalParaNames_16", &S_P_ProfileDataDAO::_optionalParaNames},
     {"COptionalParaValues_16", &S_P_ProfileDataDAO::_optionalParaValues},
     {"CStandardGroupName_16", &S_P_ProfileDataDAO::_standardGroupName},
     {"CSubStandardGroupName_16", &S_P_ProfileDataDAO::_subStandardGroupName},
     {"CTechType_16", &S_P_ProfileDataDAO::_techType},
     {"CType_16", &S_P_ProfileDataDAO::_type},
     {"CUseFlag_17", &S_P_ProfileDataDAO::_useFlag}}};

template class TableRecord<S_P_ProfileDataDAO, subDBDAO>;

S_P_ProfileDataDAO::S_P_ProfileDataDAO() = default;
S_P_ProfileDataDAO::~S_P_ProfileDataDAO() = default;

}  // namespace MarvaneSpace
