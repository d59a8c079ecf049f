/*
 * Maps the dataDictionaryDAO-based profile record to T_S_ProfileData_4, in nearly the same shape
 * as S_P_ProfileDataDAO.
 */
#include "reference/S_ProfileDataDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// The two profile records differ in their last field: this one maps a use count, CUseCount_5,
// where S_P_ProfileDataDAO maps a use flag. Apart from that column and CGUID_10, the names here
// end in _4.
template <>
const TableSpec<S_ProfileDataDAO> TableOf<S_ProfileDataDAO>::spec{
    "S_ProfileDataDAO",
    "T_S_ProfileData_4",
    {{"CCode_4", &S_ProfileDataDAO::_code},
     {"CGUID_10", &S_ProfileDataDAO::_gUID},
     {"CImageFilePath_4", &S_ProfileDataDAO::_imageFilePath},
     {"CName_4", NameColumn{}},
     {"CNecessaryParaNames_4", &S_ProfileDataDAO::_necessaryParaNames},
     {"CNecessaryParaValues_4", &S_ProfileDataDAO::_necessaryParaValues},
     {"COptionalParaNames_4", &S_ProfileDataDAO::_optionalParaNames},
     {"COptionalParaValues_4", &S_ProfileDataDAO::_optionalParaValues},
     {"CStandardGroupName_4", &S_ProfileDataDAO::_standardGroupName},
     {"CSubStandardGroupName_4", &S_ProfileDataDAO::_subStandardGroupName},
     {"CTechType_4", &S_ProfileDataDAO::_techType},
     {"CType_4", &S_ProfileDataDAO::_type},
     {"CUseCount_5", &S_ProfileDataDAO::_useCount}}};

template class TableRecord<S_ProfileDataDAO, dataDictionaryDAO>;

S_ProfileDataDAO::S_ProfileDataDAO() = default;
S_ProfileDataDAO::~S_ProfileDataDAO() = default;

}  // namespace MarvaneSpace
