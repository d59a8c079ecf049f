#include "section2d/D2_Para_ContainerDAO.h"

#include "core/RecordOperations.h"
#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<D2_Para_ContainerDAO> TableOf<D2_Para_ContainerDAO>::spec{
    "D2_Para_ContainerDAO",
    "T_D2_Para_Container_49",
    {{"CB1_49", &D2_Para_ContainerDAO::b1},
     {"CBtop_49", &D2_Para_ContainerDAO::btop},
     {"CContainerNumber_49", &D2_Para_ContainerDAO::containerNumber},
     {"CH1_49", &D2_Para_ContainerDAO::h1},
     {"CH2_49", &D2_Para_ContainerDAO::h2},
     {"CPanelIDs_49", &D2_Para_ContainerDAO::panelIDs},
     {"CParaID_49", &D2_Para_ContainerDAO::paraID},
     {"CSectionID_49", &D2_Para_ContainerDAO::sectionID},
     {"CY_51", &D2_Para_ContainerDAO::y},
     {"CZ_51", &D2_Para_ContainerDAO::z}}};

template class TableRecord<D2_Para_ContainerDAO, subDBDAO>;

D2_Para_ContainerDAO::D2_Para_ContainerDAO() = default;
D2_Para_ContainerDAO::~D2_Para_ContainerDAO() = default;

ResultMsg D2_Para_ContainerDAO::FindByParaID(int paraId, std::list<D2_Para_ContainerDAO*>& records) {
  return findByAttribute("_paraID", paraId, records);
}

ResultMsg D2_Para_ContainerDAO::FindBySectionID(int sectionId, std::list<D2_Para_ContainerDAO*>& records) {
  return findByAttribute("_sectionID", sectionId, records);
}

ResultMsg D2_Para_ContainerDAO::getPanelIDs(std::list<int>& ids) { return readIdList(panelIDs, ids); }

ResultMsg D2_Para_ContainerDAO::savePanelIDs(std::list<int> ids) { return saveIdList(*this, panelIDs, ids); }

}  // namespace MarvaneSpace
