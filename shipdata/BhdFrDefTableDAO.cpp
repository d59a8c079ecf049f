#include "shipdata/BhdFrDefTableDAO.h"

#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<BhdFrDefTableDAO> TableOf<BhdFrDefTableDAO>::spec{
    "BhdFrDefTableDAO",
    "T_BhdFrDefTable_1",
    {{"CCurrentState_35", &BhdFrDefTableDAO::currentState},
     {"CFrame_37", &BhdFrDefTableDAO::frame},
     {"CFrameNo_1", &BhdFrDefTableDAO::frameNo},
     {"CFrameOffset_37", &BhdFrDefTableDAO::frameOffset},
     {"CHgirderNum_30", &BhdFrDefTableDAO::hgirderNum},
     {"CHgirderNum_int_53", &BhdFrDefTableDAO::hgirderNum_int},
     {"CHgirderheight1_30", &BhdFrDefTableDAO::hgirderheight1},
     {"CHgirderheight2_30", &BhdFrDefTableDAO::hgirderheight2},
     {"CHgirderheight3_30", &BhdFrDefTableDAO::hgirderheight3},
     {"CHgirderheight4_30", &BhdFrDefTableDAO::hgirderheight4},
     {"CHgirderheight5_30", &BhdFrDefTableDAO::hgirderheight5},
     {"CHgirderheight_Stern1_37", &BhdFrDefTableDAO::hgirderheight_Stern1},
     {"CHgirderheight_Stern2_37", &BhdFrDefTableDAO::hgirderheight_Stern2},
     {"CHgirderheight_Stern3_37", &BhdFrDefTableDAO::hgirderheight_Stern3},
     {"CHgirderheight_Stern4_37", &BhdFrDefTableDAO::hgirderheight_Stern4},
     {"CHgirderheight_Stern5_37", &BhdFrDefTableDAO::hgirderheight_Stern5},
     {"CHgirderlength1_30", &BhdFrDefTableDAO::hgirderlength1},
     {"CHgirderlength2_30", &BhdFrDefTableDAO::hgirderlength2},
     {"CHgirderlength3_30", &BhdFrDefTableDAO::hgirderlength3},
     {"CHgirderlength4_30", &BhdFrDefTableDAO::hgirderlength4},
     {"CHgirderlength5_30", &BhdFrDefTableDAO::hgirderlength5},
     {"CHgirderwidth1_30", &BhdFrDefTableDAO::hgirderwidth1},
     {"CHgirderwidth2_30", &BhdFrDefTableDAO::hgirderwidth2},
     {"CHgirderwidth3_30", &BhdFrDefTableDAO::hgirderwidth3},
     {"CHgirderwidth4_30", &BhdFrDefTableDAO::hgirderwidth4},
     {"CHgirderwidth5_30", &BhdFrDefTableDAO::hgirderwidth5},
     {"CName_1", NameColumn{}},
     {"COrientation_30", &BhdFrDefTableDAO::orientation},
     {"CTankName_53", &BhdFrDefTableDAO::tankName},
     {"CTankType_7", &BhdFrDefTableDAO::tankType},
     {"CIndex_55", &BhdFrDefTableDAO::index}}};

template class TableRecord<BhdFrDefTableDAO, subDBDAO>;

BhdFrDefTableDAO::BhdFrDefTableDAO() = default;
BhdFrDefTableDAO::~BhdFrDefTableDAO() = default;

ResultMsg BhdFrDefTableDAO::FindAll(std::list<BhdFrDefTableDAO*>& records) { return findAllInOrder("CIndex_55", records); }

}  // namespace MarvaneSpace
