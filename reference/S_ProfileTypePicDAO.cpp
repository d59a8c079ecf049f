/*
 * Maps rows that hold a standard and a user picture for a profile type to T_S_ProfileTypePic_7.
 */
#include "reference/S_ProfileTypePicDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// S_ProfileTypeSubStandardDAO also has a column called CProfileType_7, in a different table.
template <>
const TableSpec<S_ProfileTypePicDAO> TableOf<S_ProfileTypePicDAO>::spec{
    "S_ProfileTypePicDAO",
    "T_S_ProfileTypePic_7",
    {{"CProfileType_7", &S_ProfileTypePicDAO::_profileType},
     {"CStandardPic_7", &S_ProfileTypePicDAO::_standardPic},
     {"CUserPic_7", &S_ProfileTypePicDAO::_userPic}}};

template class TableRecord<S_ProfileTypePicDAO, dataDictionaryDAO>;

S_ProfileTypePicDAO::S_ProfileTypePicDAO() = default;
S_ProfileTypePicDAO::~S_ProfileTypePicDAO() = default;

}  // namespace MarvaneSpace
