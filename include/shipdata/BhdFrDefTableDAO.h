#pragma once

#include <list>
#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A bulkhead frame definition: its frame position, orientation, tank and up to
// five Hgirders; DAO::name is its name. The Hgirder count is kept twice,
// "CHgirderNum_30" in hgirderNum (double) and "CHgirderNum_int_53" in
// hgirderNum_int (int): each is stored in its own column, and neither is
// converted into or kept equal to the other.
class ZEQ_COMMON_API BhdFrDefTableDAO : public TableRecord<BhdFrDefTableDAO, subDBDAO> {
 public:
  BhdFrDefTableDAO();
  ~BhdFrDefTableDAO() override;

  // Appends every row by ascending "CIndex_55", ties in storage's order;
  // the list is never cleared.
  static ResultMsg FindAll(std::list<BhdFrDefTableDAO*>& records);

  int currentState = 0;
  std::string frame;
  int frameNo = 0;
  double frameOffset = 0.0;
  double hgirderNum = 0.0;
  int hgirderNum_int = 0;
  double hgirderheight1 = 0.0;
  double hgirderheight2 = 0.0;
  double hgirderheight3 = 0.0;
  double hgirderheight4 = 0.0;
  double hgirderheight5 = 0.0;
  double hgirderheight_Stern1 = 0.0;
  double hgirderheight_Stern2 = 0.0;
  double hgirderheight_Stern3 = 0.0;
  double hgirderheight_Stern4 = 0.0;
  double hgirderheight_Stern5 = 0.0;
  double hgirderlength1 = 0.0;
  double hgirderlength2 = 0.0;
  double hgirderlength3 = 0.0;
  double hgirderlength4 = 0.0;
  double hgirderlength5 = 0.0;
  double hgirderwidth1 = 0.0;
  double hgirderwidth2 = 0.0;
  double hgirderwidth3 = 0.0;
  double hgirderwidth4 = 0.0;
  double hgirderwidth5 = 0.0;
  int index = 0;
  int orientation = 0;
  std::string tankName;
  int tankType = 0;
};

}  // namespace MarvaneSpace
