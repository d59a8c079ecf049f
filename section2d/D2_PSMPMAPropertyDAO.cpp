#include "section2d/D2_PSMPMAPropertyDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<D2_PSMPMAPropertyDAO> TableOf<D2_PSMPMAPropertyDAO>::spec{
    "D2_PSMPMAPropertyDAO",
    "T_D2_PSMPMAProperty_62",
    {{"CAppID_62", &D2_PSMPMAPropertyDAO::appID},
     {"CEndFixType_62", &D2_PSMPMAPropertyDAO::endFixType},
     {"CFaceOffset_62", &D2_PSMPMAPropertyDAO::faceOffset},
     {"CFaceThickness_62", &D2_PSMPMAPropertyDAO::faceThickness},
     {"CFaceWidth_62", &D2_PSMPMAPropertyDAO::faceWidth},
     {"CMaterailID_62", &D2_PSMPMAPropertyDAO::materailID},
     {"CName_62", NameColumn{}},
     {"CStiffLayoutDir_62", &D2_PSMPMAPropertyDAO::stiffLayoutDir},
     {"CStiffnerID_62", &D2_PSMPMAPropertyDAO::stiffnerID},
     {"CType_62", &D2_PSMPMAPropertyDAO::type},
     {"CWebThickness_62", &D2_PSMPMAPropertyDAO::webThickness},
     {"CWebWidth_62", &D2_PSMPMAPropertyDAO::webWidth}}};

template class TableRecord<D2_PSMPMAPropertyDAO, subDBDAO>;

D2_PSMPMAPropertyDAO::D2_PSMPMAPropertyDAO() = default;
D2_PSMPMAPropertyDAO::~D2_PSMPMAPropertyDAO() = default;

ResultMsg D2_PSMPMAPropertyDAO::FindByAppID(int appId, std::list<D2_PSMPMAPropertyDAO*>& records) {
  return findByAttribute("_appID", appId, records);
}

ResultMsg D2_PSMPMAPropertyDAO::FindByStiffnerID(int stiffnerId, std::list<D2_PSMPMAPropertyDAO*>& records) {
  return findByAttribute("_stiffnerID", stiffnerId, records);
}

}  // namespace MarvaneSpace
