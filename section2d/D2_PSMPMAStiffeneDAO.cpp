#include "section2d/D2_PSMPMAStiffeneDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<D2_PSMPMAStiffeneDAO> TableOf<D2_PSMPMAStiffeneDAO>::spec{
    "D2_PSMPMAStiffeneDAO",
    "T_D2_PSMPMAStiffene_62",
    {{"CAppID_62", &D2_PSMPMAStiffeneDAO::appID},
     {"CMaterailid_62", &D2_PSMPMAStiffeneDAO::materailid},
     {"CName_62", NameColumn{}},
     {"COffset_62", &D2_PSMPMAStiffeneDAO::offset},
     {"CPSMPMAID_62", &D2_PSMPMAStiffeneDAO::pSMPMAID},
     {"CProfileid_62", &D2_PSMPMAStiffeneDAO::profileid},
     {"CSpan_62", &D2_PSMPMAStiffeneDAO::span},
     {"CX_62", &D2_PSMPMAStiffeneDAO::x},
     {"CY_62", &D2_PSMPMAStiffeneDAO::y},
     {"CZ_62", &D2_PSMPMAStiffeneDAO::z}}};

template class TableRecord<D2_PSMPMAStiffeneDAO, subDBDAO>;

D2_PSMPMAStiffeneDAO::D2_PSMPMAStiffeneDAO() = default;
D2_PSMPMAStiffeneDAO::~D2_PSMPMAStiffeneDAO() = default;

ResultMsg D2_PSMPMAStiffeneDAO::FindByAppID(int appId, std::list<D2_PSMPMAStiffeneDAO*>& records) {
  return findByAttribute("_appID", appId, records);
}

ResultMsg D2_PSMPMAStiffeneDAO::FindByPSMPMAID(int memberId, std::list<D2_PSMPMAStiffeneDAO*>& records) {
  return findByAttribute("_pSMPMAID", memberId, records);
}

}  // namespace MarvaneSpace
