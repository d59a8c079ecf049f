#pragma once

#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A longitudinal panel: GUID, name (in DAO::name), type, PSM or PMA membership
// and the ids of its geometry, plates and stiffeners. Rows live in the work
// database. The library stores every id-list and reference text as given and
// never reads, checks or follows it.
class ZEQ_COMMON_API LpanelMTDAO : public TableRecord<LpanelMTDAO, subDBDAO> {
 public:
  LpanelMTDAO();
  ~LpanelMTDAO() override;

  std::string _guid;
  std::string _type;
  std::string _belongsToPSMOrPMA;
  std::string _geomIDList;
  std::string _plateIDList;
  std::string _lstiffenerIDList;
  std::string _tstiffenerIDList;
};

}  // namespace MarvaneSpace
