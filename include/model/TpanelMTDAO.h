#pragma once

#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A transverse panel: GUID, name (in DAO::name), type and the ids of its outer
// contours, seams, plates and stiffeners. Rows live in the work database. The
// library stores every id-list and reference text as given and never reads,
// checks or follows it.
class ZEQ_COMMON_API TpanelMTDAO : public TableRecord<TpanelMTDAO, subDBDAO> {
 public:
  TpanelMTDAO();
  ~TpanelMTDAO() override;

  std::string _guid;
  std::string _type;
  std::string _outerContourIDList;
  std::string _seamIDList;
  std::string _plateIDList;
  std::string _stiffenerIDList;
};

}  // namespace MarvaneSpace
