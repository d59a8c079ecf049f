#include "section2d/D2_Para_WebFrameDAO.h"

#include "core/RecordOperations.h"
#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<D2_Para_WebFrameDAO> TableOf<D2_Para_WebFrameDAO>::spec{
    "D2_Para_WebFrameDAO",
    "T_D2_Para_WebFrame_62",
    {{"CGeomIDs_62", &D2_Para_WebFrameDAO::geomIDs},
     {"CH1_62", &D2_Para_WebFrameDAO::h1},
     {"CH10_62", &D2_Para_WebFrameDAO::h10},
     {"CH11_62", &D2_Para_WebFrameDAO::h11},
     {"CH12_62", &D2_Para_WebFrameDAO::h12},
     {"CH2_62", &D2_Para_WebFrameDAO::h2},
     {"CH3_62", &D2_Para_WebFrameDAO::h3},
     {"CH4_62", &D2_Para_WebFrameDAO::h4},
     {"CH5_62", &D2_Para_WebFrameDAO::h5},
     {"CH6_62", &D2_Para_WebFrameDAO::h6},
     {"CH7_62", &D2_Para_WebFrameDAO::h7},
     {"CH8_62", &D2_Para_WebFrameDAO::h8},
     {"CH9_62", &D2_Para_WebFrameDAO::h9},
     {"CPanelIDs_62", &D2_Para_WebFrameDAO::panelIDs},
     {"CParaID_62", &D2_Para_WebFrameDAO::paraID},
     {"CR1_62", &D2_Para_WebFrameDAO::r1},
     {"CR10_62", &D2_Para_WebFrameDAO::r10},
     {"CR11_62", &D2_Para_WebFrameDAO::r11},
     {"CR12_62", &D2_Para_WebFrameDAO::r12},
     {"CR2_62", &D2_Para_WebFrameDAO::r2},
     {"CR3_62", &D2_Para_WebFrameDAO::r3},
     {"CR4_62", &D2_Para_WebFrameDAO::r4},
     {"CR5_62", &D2_Para_WebFrameDAO::r5},
     {"CR6_62", &D2_Para_WebFrameDAO::r6},
     {"CR7_62", &D2_Para_WebFrameDAO::r7},
     {"CR8_62", &D2_Para_WebFrameDAO::r8},
     {"CR9_62", &D2_Para_WebFrameDAO::r9},
     {"CSectionID_62", &D2_Para_WebFrameDAO::sectionID},
     {"CSelectedGeomIDs_62", &D2_Para_WebFrameDAO::selectedGeomIDs},
     {"CSelectedtype1_62", &D2_Para_WebFrameDAO::selectedtype1},
     {"CType1_62", &D2_Para_WebFrameDAO::type1},
     {"CType2_62", &D2_Para_WebFrameDAO::type2}}};

template class TableRecord<D2_Para_WebFrameDAO, subDBDAO>;

D2_Para_WebFrameDAO::D2_Para_WebFrameDAO() = default;
D2_Para_WebFrameDAO::~D2_Para_WebFrameDAO() = default;

ResultMsg D2_Para_WebFrameDAO::FindByParaID(int paraId, std::list<D2_Para_WebFrameDAO*>& records) {
  return findByAttribute("_paraID", paraId, records);
}

ResultMsg D2_Para_WebFrameDAO::FindBySectionID(int sectionId, std::list<D2_Para_WebFrameDAO*>& records) {
  return findByAttribute("_sectionID", sectionId, records);
}

ResultMsg D2_Para_WebFrameDAO::getGeoIDs(std::list<int>& ids) { return readIdList(geomIDs, ids); }

ResultMsg D2_Para_WebFrameDAO::saveGeoIDs(std::list<int> ids) { return saveIdList(*this, geomIDs, ids); }

ResultMsg D2_Para_WebFrameDAO::getPanelIDs(std::list<int>& ids) { return readIdList(panelIDs, ids); }

ResultMsg D2_Para_WebFrameDAO::savePanelIDs(std::list<int> ids) { return saveIdList(*this, panelIDs, ids); }

}  // namespace MarvaneSpace
