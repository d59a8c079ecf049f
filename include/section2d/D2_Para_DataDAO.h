#pragma once

#include <list>
#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// The data of a parametric member of a 2D section. moduleParaIDs is plain
// text, stored as given.
class ZEQ_COMMON_API D2_Para_DataDAO : public TableRecord<D2_Para_DataDAO, subDBDAO> {
 public:
  D2_Para_DataDAO();
  ~D2_Para_DataDAO() override;

  // Appends the records whose "CSectionID_52" equals `sectionId`; the list is never cleared.
  static ResultMsg FindBySectionID(int sectionId, std::list<D2_Para_DataDAO*>& records);

  std::string description;
  int flag = 0;
  std::string moduleParaIDs;
  int paraID = 0;
  int sectionID = 0;
  int type = 0;
};

}  // namespace MarvaneSpace
