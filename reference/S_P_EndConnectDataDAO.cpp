/*
 * Maps an end-connection record to T_S_P_EndConnectData_24 over subDBDAO, and adds a lookup and a
 * bulk delete that both select rows by the type field.
 */
#include "reference/S_P_EndConnectDataDAO.h"

#include "core/RecordOperations.h"
#include "core/TableDefinition.h"

namespace MarvaneSpace {

// CGUID_66 and CType_26 depart from the _24 suffix that the other columns share.
template <>
const TableSpec<S_P_EndConnectDataDAO> TableOf<S_P_EndConnectDataDAO>::spec{
    "S_P_EndConnectDataDAO",
    "T_S_P_EndConnectData_24",
    {{"CCode_24", &S_P_EndConnectDataDAO::_code},
     {"CDescribe_24", &S_P_EndConnectDataDAO::_describe},
     {"CFlipFlag_24", &S_P_EndConnectDataDAO::_flipFlag},
     {"CFlipPictureFileName_24", &S_P_EndConnectDataDAO::_flipPictureFileName},
     {"CGUID_66", &S_P_EndConnectDataDAO::_gUID},
     {"CName_24", NameColumn{}},
     {"CParameter_24", &S_P_EndConnectDataDAO::_parameter},
     {"CPictureFileName_24", &S_P_EndConnectDataDAO::_pictureFileName},
     {"CPictureID_24", &S_P_EndConnectDataDAO::_pictureID},
     {"CType_26", &S_P_EndConnectDataDAO::_type},
     {"CUseFlag_24", &S_P_EndConnectDataDAO::_useFlag}}};

template class TableRecord<S_P_EndConnectDataDAO, subDBDAO>;

S_P_EndConnectDataDAO::S_P_EndConnectDataDAO() = default;
S_P_EndConnectDataDAO::~S_P_EndConnectDataDAO() = default;

// The generic finder is given the attribute name "_type" here, not the column name.
ResultMsg S_P_EndConnectDataDAO::FindByType(int type, std::list<S_P_EndConnectDataDAO*>& records) {
  return findByAttribute("_type", type, records);
}

// The delete names the same field by its column, so renaming CType_26 in the spec means changing
// this literal too, which the compiler will not check.
ResultMsg S_P_EndConnectDataDAO::delAllByType(int type, int commitFlag) {
  return deleteRowsWhere(*this, {{"CType_26", type}}, commitFlag, "S_P_EndConnectDataDAO::delAllByType()");
}

}  // namespace MarvaneSpace
