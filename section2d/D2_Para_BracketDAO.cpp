#include "section2d/D2_Para_BracketDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<D2_Para_BracketDAO> TableOf<D2_Para_BracketDAO>::spec{
    "D2_Para_BracketDAO",
    "T_D2_Para_Bracket_52",
    {{"CBracketFrameH1_52", &D2_Para_BracketDAO::bracketFrameH1},
     {"CBracketFrameH2_52", &D2_Para_BracketDAO::bracketFrameH2},
     {"CBracketMaterialID_52", &D2_Para_BracketDAO::bracketMaterialID},
     {"CBracketT_52", &D2_Para_BracketDAO::bracketT},
     {"CCrossX_52", &D2_Para_BracketDAO::crossX},
     {"CCrossY_52", &D2_Para_BracketDAO::crossY},
     {"CHopperIDs_52", &D2_Para_BracketDAO::hopperIDs},
     {"CPanelIDs_52", &D2_Para_BracketDAO::panelIDs},
     {"CParaID_52", &D2_Para_BracketDAO::paraID},
     {"CSectionID_52", &D2_Para_BracketDAO::sectionID},
     {"CSelectedGeomIDs1_52", &D2_Para_BracketDAO::selectedGeomIDs1},
     {"CSelectedGeomIDs2_52", &D2_Para_BracketDAO::selectedGeomIDs2},
     {"CSelectedType1_52", &D2_Para_BracketDAO::selectedType1},
     {"CSelectedType2_52", &D2_Para_BracketDAO::selectedType2},
     {"CShellID_52", &D2_Para_BracketDAO::shellID},
     {"CStiffID1_52", &D2_Para_BracketDAO::stiffID1},
     {"CStiffID2_52", &D2_Para_BracketDAO::stiffID2}}};

template class TableRecord<D2_Para_BracketDAO, subDBDAO>;

D2_Para_BracketDAO::D2_Para_BracketDAO() = default;
D2_Para_BracketDAO::~D2_Para_BracketDAO() = default;

ResultMsg D2_Para_BracketDAO::FindByParaID(int paraId, std::list<D2_Para_BracketDAO*>& records) {
  return findByAttribute("_paraID", paraId, records);
}

ResultMsg D2_Para_BracketDAO::FindBySectionID(int sectionId, std::list<D2_Para_BracketDAO*>& records) {
  return findByAttribute("_sectionID", sectionId, records);
}

}  // namespace MarvaneSpace
