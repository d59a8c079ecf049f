#include "section2d/D2_Para_DataDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<D2_Para_DataDAO> TableOf<D2_Para_DataDAO>::spec{"D2_Para_DataDAO",
                                                                "T_D2_Para_Data_52",
                                                                {{"CDescription_52", &D2_Para_DataDAO::description},
                                                                 {"CFlag_52", &D2_Para_DataDAO::flag},
                                                                 {"CModuleParaIDs_56", &D2_Para_DataDAO::moduleParaIDs},
                                                                 {"CParaID_52", &D2_Para_DataDAO::paraID},
                                                                 {"CSectionID_52", &D2_Para_DataDAO::sectionID},
                                                                 {"CType_52", &D2_Para_DataDAO::type}}};

template class TableRecord<D2_Para_DataDAO, subDBDAO>;

D2_Para_DataDAO::D2_Para_DataDAO() = default;
D2_Para_DataDAO::~D2_Para_DataDAO() = default;

ResultMsg D2_Para_DataDAO::FindBySectionID(int sectionId, std::list<D2_Para_DataDAO*>& records) {
  return findByAttribute("_sectionID", sectionId, records);
}

}  // namespace MarvaneSpace
