#include "section2d/D2_Para_DiaphragmDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<D2_Para_DiaphragmDAO> TableOf<D2_Para_DiaphragmDAO>::spec{
    "D2_Para_DiaphragmDAO",
    "T_D2_Para_Diaphragm_56",
    {{"CParaID_56", &D2_Para_DiaphragmDAO::paraID},
     {"CSectionID_56", &D2_Para_DiaphragmDAO::sectionID},
     {"CSelectedGeomIDs_56", &D2_Para_DiaphragmDAO::selectedGeomIDs},
     {"CSelectedType_56", &D2_Para_DiaphragmDAO::selectedType},
     {"CXPos_56", &D2_Para_DiaphragmDAO::xPos}}};

template class TableRecord<D2_Para_DiaphragmDAO, subDBDAO>;

D2_Para_DiaphragmDAO::D2_Para_DiaphragmDAO() = default;
D2_Para_DiaphragmDAO::~D2_Para_DiaphragmDAO() = default;

ResultMsg D2_Para_DiaphragmDAO::FindByParaID(int paraId, std::list<D2_Para_DiaphragmDAO*>& records) {
  return findByAttribute("_paraID", paraId, records);
}

}  // namespace MarvaneSpace
