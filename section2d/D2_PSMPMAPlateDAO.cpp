#include "section2d/D2_PSMPMAPlateDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<D2_PSMPMAPlateDAO> TableOf<D2_PSMPMAPlateDAO>::spec{
    "D2_PSMPMAPlateDAO",
    "T_D2_PSMPMAPlate_62",
    {{"CAppID_62", &D2_PSMPMAPlateDAO::appID},
     {"CMaterailID_62", &D2_PSMPMAPlateDAO::materailID},
     {"CName_62", NameColumn{}},
     {"CPSMPMAID_62", &D2_PSMPMAPlateDAO::pSMPMAID},
     {"CWebThickness_62", &D2_PSMPMAPlateDAO::webThickness},
     {"CWebWidth_62", &D2_PSMPMAPlateDAO::webWidth}}};

template class TableRecord<D2_PSMPMAPlateDAO, subDBDAO>;

D2_PSMPMAPlateDAO::D2_PSMPMAPlateDAO() = default;
D2_PSMPMAPlateDAO::~D2_PSMPMAPlateDAO() = default;

ResultMsg D2_PSMPMAPlateDAO::FindByAppID(int appId, std::list<D2_PSMPMAPlateDAO*>& records) {
  return findByAttribute("_appID", appId, records);
}

ResultMsg D2_PSMPMAPlateDAO::FindByPSMPMAID(int memberId, std::list<D2_PSMPMAPlateDAO*>& records) {
  return findByAttribute("_pSMPMAID", memberId, records);
}

}  // namespace MarvaneSpace
