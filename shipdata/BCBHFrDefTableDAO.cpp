#include "shipdata/BCBHFrDefTableDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<BCBHFrDefTableDAO> TableOf<BCBHFrDefTableDAO>::spec{
    "BCBHFrDefTableDAO",
    "T_BCBHFrDefTable_33",
    {{"CCBHD_33", &BCBHFrDefTableDAO::cBHD},
     {"CCorDepth_33", &BCBHFrDefTableDAO::corDepth},
     {"CCorDepth_double_53", &BCBHFrDefTableDAO::corDepth_double},
     {"CCorDirection_33", &BCBHFrDefTableDAO::corDirection},
     {"CCurrentState_35", &BCBHFrDefTableDAO::currentState},
     {"CFrame_37", &BCBHFrDefTableDAO::frame},
     {"CFrameNo_33", &BCBHFrDefTableDAO::frameNo},
     {"CFrameOffset_37", &BCBHFrDefTableDAO::frameOffset},
     {"CFrameofLSAftPlate_33", &BCBHFrDefTableDAO::frameofLSAftPlate},
     {"CFrameofLSForePlate_33", &BCBHFrDefTableDAO::frameofLSForePlate},
     {"CHofLSAftPlate_33", &BCBHFrDefTableDAO::hofLSAftPlate},
     {"CHofLSForePlate_33", &BCBHFrDefTableDAO::hofLSForePlate},
     {"CLSPlate_Aft_Frame_37", &BCBHFrDefTableDAO::lSPlate_Aft_Frame},
     {"CLSPlate_Aft_FrameOffset_37", &BCBHFrDefTableDAO::lSPlate_Aft_FrameOffset},
     {"CLSPlate_Fore_Frame_37", &BCBHFrDefTableDAO::lSPlate_Fore_Frame},
     {"CLSPlate_Fore_FrameOffset_37", &BCBHFrDefTableDAO::lSPlate_Fore_FrameOffset},
     {"CLStool_33", &BCBHFrDefTableDAO::lStool},
     {"CName_33", NameColumn{}},
     {"CTankName_53", &BCBHFrDefTableDAO::tankName},
     {"CTankType_33", &BCBHFrDefTableDAO::tankType},
     {"CIndex_55", &BCBHFrDefTableDAO::index}}};

template class TableRecord<BCBHFrDefTableDAO, subDBDAO>;

BCBHFrDefTableDAO::BCBHFrDefTableDAO() = default;
BCBHFrDefTableDAO::~BCBHFrDefTableDAO() = default;

ResultMsg BCBHFrDefTableDAO::FindAll(std::list<BCBHFrDefTableDAO*>& records) { return findAllInOrder("CIndex_55", records); }

}  // namespace MarvaneSpace
