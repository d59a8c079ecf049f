#include "shipdata/HullGirderLoadListTableDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<HullGirderLoadListTableDAO> TableOf<HullGirderLoadListTableDAO>::spec{
    "HullGirderLoadListTableDAO",
    "T_HullGirderLoadListTable_2",
    {{"CFrame_37", &HullGirderLoadListTableDAO::frame},
     {"CFrameNo_2", &HullGirderLoadListTableDAO::frameNo},
     {"CHogDistAndPosSF_2", &HullGirderLoadListTableDAO::hogDistAndPosSF},
     {"CHogPosData3_61", &HullGirderLoadListTableDAO::hogPosData3},
     {"CHogStillDistAndPosSF_2", &HullGirderLoadListTableDAO::hogStillDistAndPosSF},
     {"CHogTotalDistAndPosSF_2", &HullGirderLoadListTableDAO::hogTotalDistAndPosSF},
     {"CHogWaveDistAndPosSF_2", &HullGirderLoadListTableDAO::hogWaveDistAndPosSF},
     {"CLoadScenario_4", &HullGirderLoadListTableDAO::loadScenario},
     {"COffset_2", &HullGirderLoadListTableDAO::offset},
     {"CSagDistAndNegSF_2", &HullGirderLoadListTableDAO::sagDistAndNegSF},
     {"CSagNegData3_61", &HullGirderLoadListTableDAO::sagNegData3},
     {"CSagStillDistAndNegSF_2", &HullGirderLoadListTableDAO::sagStillDistAndNegSF},
     {"CSagTotalDistAndNegSF_2", &HullGirderLoadListTableDAO::sagTotalDistAndNegSF},
     {"CSagWaveDistAndNegSF_2", &HullGirderLoadListTableDAO::sagWaveDistAndNegSF},
     {"CType_15", &HullGirderLoadListTableDAO::type},
     {"CXAELRatio_2", &HullGirderLoadListTableDAO::xAELRatio},
     {"CXAP_15", &HullGirderLoadListTableDAO::xAP}}};

template class TableRecord<HullGirderLoadListTableDAO, subDBDAO>;

HullGirderLoadListTableDAO::HullGirderLoadListTableDAO() = default;
HullGirderLoadListTableDAO::~HullGirderLoadListTableDAO() = default;

ResultMsg HullGirderLoadListTableDAO::FindByType(int type, std::list<HullGirderLoadListTableDAO*>& records) {
  return findByAttribute("_type", type, records);
}

}  // namespace MarvaneSpace
