#include "rulecheck/Csr_Tools_DoubleBottomFloorsDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<Csr_Tools_DoubleBottomFloorsDAO> TableOf<Csr_Tools_DoubleBottomFloorsDAO>::spec{
    "Csr_Tools_DoubleBottomFloorsDAO",
    "T_Csr_Tools_DoubleBottomFloors_2",
    {{"CFr_mid_2", &Csr_Tools_DoubleBottomFloorsDAO::Fr_mid},
     {"CHw_eff_2", &Csr_Tools_DoubleBottomFloorsDAO::Hw_eff},
     {"CK_2", &Csr_Tools_DoubleBottomFloorsDAO::K},
     {"CL_shr_2", &Csr_Tools_DoubleBottomFloorsDAO::L_shr},
     {"CMaterialID_27", &Csr_Tools_DoubleBottomFloorsDAO::MaterialID},
     {"CName_2", NameColumn{}},
     {"CPhiw_2", &Csr_Tools_DoubleBottomFloorsDAO::Phiw},
     {"CS_2", &Csr_Tools_DoubleBottomFloorsDAO::S},
     {"CSectionID_2", &Csr_Tools_DoubleBottomFloorsDAO::SectionID},
     {"CShr_i_2", &Csr_Tools_DoubleBottomFloorsDAO::Shr_i},
     {"CT_ca_2", &Csr_Tools_DoubleBottomFloorsDAO::T_ca},
     {"CT_offer_2", &Csr_Tools_DoubleBottomFloorsDAO::T_offer},
     {"CTankPos_2", &Csr_Tools_DoubleBottomFloorsDAO::TankPos},
     {"CX_mid_2", &Csr_Tools_DoubleBottomFloorsDAO::X_mid},
     {"CY_mid_span_2", &Csr_Tools_DoubleBottomFloorsDAO::Y_mid_span},
     {"CYi_2", &Csr_Tools_DoubleBottomFloorsDAO::Yi},
     {"CYield_2", &Csr_Tools_DoubleBottomFloorsDAO::Yield}}};

template class TableRecord<Csr_Tools_DoubleBottomFloorsDAO, SectionChildDAO>;

Csr_Tools_DoubleBottomFloorsDAO::Csr_Tools_DoubleBottomFloorsDAO() = default;
Csr_Tools_DoubleBottomFloorsDAO::~Csr_Tools_DoubleBottomFloorsDAO() = default;

ResultMsg Csr_Tools_DoubleBottomFloorsDAO::FindBySectionID(
    int sectionId, std::list<Csr_Tools_DoubleBottomFloorsDAO*>& records) {
  return findByAttribute("_sectionID", sectionId, records);
}

}  // namespace MarvaneSpace
