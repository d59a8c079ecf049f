/*
 * Maps T_T_ShipFlag_1 to the shared dictionary columns plus short names, two abbreviations and an
 * ISO code.
 */
#include "reference/T_ShipFlagDAO.h"

#include "reference/ReferenceColumns.h"

namespace MarvaneSpace {

// The helper puts its three columns first and appends these five, so the spec has eight, from
// CCName_1 to CISOCode_1.
template <>
const TableSpec<T_ShipFlagDAO> TableOf<T_ShipFlagDAO>::spec{
    "T_ShipFlagDAO",
    "T_T_ShipFlag_1",
    codeDictionaryColumns<T_ShipFlagDAO>(
        {{"CCNShortName_1", &T_ShipFlagDAO::_cNShortName},
         {"CENShortName_1", &T_ShipFlagDAO::_eNShortName},
         {"CAbbr2_1", &T_ShipFlagDAO::_abbr2},
         {"CAbbr3_1", &T_ShipFlagDAO::_abbr3},
         {"CISOCode_1", &T_ShipFlagDAO::_iSOCode}})};

template class TableRecord<T_ShipFlagDAO, dataDictionaryDAO>;

T_ShipFlagDAO::T_ShipFlagDAO() = default;
T_ShipFlagDAO::~T_ShipFlagDAO() = default;

}  // namespace MarvaneSpace
