#include "rulecheck/Csr_Tank_Sloshing_SectionDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<Csr_Tank_Sloshing_SectionDAO> TableOf<Csr_Tank_Sloshing_SectionDAO>::spec{
    "Csr_Tank_Sloshing_SectionDAO",
    "T_Csr_Tank_Sloshing_Section_63",
    {{"CBtransPlane_63", &Csr_Tank_Sloshing_SectionDAO::BtransPlane},
     {"CBtransswashBulkhead_63", &Csr_Tank_Sloshing_SectionDAO::BtransswashBulkhead},
     {"CFrame_63", &Csr_Tank_Sloshing_SectionDAO::Frame},
     {"COffsetX_63", &Csr_Tank_Sloshing_SectionDAO::OffsetX},
     {"CTankID_63", &Csr_Tank_Sloshing_SectionDAO::TankID},
     {"CTsecID_63", &Csr_Tank_Sloshing_SectionDAO::TsecID}}};

template class TableRecord<Csr_Tank_Sloshing_SectionDAO, subDBDAO>;

Csr_Tank_Sloshing_SectionDAO::Csr_Tank_Sloshing_SectionDAO() = default;
Csr_Tank_Sloshing_SectionDAO::~Csr_Tank_Sloshing_SectionDAO() = default;

ResultMsg Csr_Tank_Sloshing_SectionDAO::FindByTankID(int tankID,
                                                     std::list<Csr_Tank_Sloshing_SectionDAO*>& records) {
  return findByAttribute("_tankID", tankID, records);
}

ResultMsg Csr_Tank_Sloshing_SectionDAO::FindByTsecID(int tsecID,
                                                     std::list<Csr_Tank_Sloshing_SectionDAO*>& records) {
  return findByAttribute("_tsecID", tsecID, records);
}

}  // namespace MarvaneSpace
