#pragma once

#include <list>
#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A parametric diaphragm of a 2D section. selectedGeomIDs is plain text,
// stored as given.
class ZEQ_COMMON_API D2_Para_DiaphragmDAO : public TableRecord<D2_Para_DiaphragmDAO, subDBDAO> {
 public:
  D2_Para_DiaphragmDAO();
  ~D2_Para_DiaphragmDAO() override;

  // Appends the records whose "CParaID_56" equals `paraId`; the list is never cleared.
  static ResultMsg FindByParaID(int paraId, std::list<D2_Para_DiaphragmDAO*>& records);

  int paraID = 0;
  int sectionID = 0;
  std::string selectedGeomIDs;
  int selectedType = 0;
  double xPos = 0.0;
};

}  // namespace MarvaneSpace
