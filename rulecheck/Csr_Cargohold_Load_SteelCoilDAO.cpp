/*
 * Maps a steel coil load record to T_Csr_Cargohold_Load_SteelCoil_13 and compiles its TableRecord
 * code over subDBDAO.
 */
#include "rulecheck/Csr_Cargohold_Load_SteelCoilDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

// CLlp_18 is the one column that does not end in _13, so a name built from the table's suffix
// would miss it. The numbered members are N1 and N3, with no N2 between them. CTankID_13 also
// appears in the cargo hold and oil tank load tables, so the table name is needed to tell them
// apart.
template <>
const TableSpec<Csr_Cargohold_Load_SteelCoilDAO> TableOf<Csr_Cargohold_Load_SteelCoilDAO>::spec{
    "Csr_Cargohold_Load_SteelCoilDAO",
    "T_Csr_Cargohold_Load_SteelCoil_13",
    {{"CArrangement_13", &Csr_Cargohold_Load_SteelCoilDAO::Arrangement},
     {"CBdun_13", &Csr_Cargohold_Load_SteelCoilDAO::Bdun},
     {"CDsc_13", &Csr_Cargohold_Load_SteelCoilDAO::Dsc},
     {"CIs_onekeycoil_13", &Csr_Cargohold_Load_SteelCoilDAO::Is_onekeycoil},
     {"CKeycoil_position_13", &Csr_Cargohold_Load_SteelCoilDAO::Keycoil_position},
     {"CLc_name_13", &Csr_Cargohold_Load_SteelCoilDAO::Lc_name},
     {"CLlp_18", &Csr_Cargohold_Load_SteelCoilDAO::Llp},
     {"CLst_13", &Csr_Cargohold_Load_SteelCoilDAO::Lst},
     {"CN1_13", &Csr_Cargohold_Load_SteelCoilDAO::N1},
     {"CN3_13", &Csr_Cargohold_Load_SteelCoilDAO::N3},
     {"CTankID_13", &Csr_Cargohold_Load_SteelCoilDAO::TankID},
     {"CW_13", &Csr_Cargohold_Load_SteelCoilDAO::W},
     {"CZ_13", &Csr_Cargohold_Load_SteelCoilDAO::Z}}};

template class TableRecord<Csr_Cargohold_Load_SteelCoilDAO, subDBDAO>;

Csr_Cargohold_Load_SteelCoilDAO::Csr_Cargohold_Load_SteelCoilDAO() = default;
Csr_Cargohold_Load_SteelCoilDAO::~Csr_Cargohold_Load_SteelCoilDAO() = default;

}  // namespace MarvaneSpace
