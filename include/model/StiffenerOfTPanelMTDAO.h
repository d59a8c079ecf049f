#pragma once

#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A stiffener of a transverse panel: GUID, description, material and section
// references and its start and end nodes. Rows live in the work database. The
// library stores every id-list and reference text as given and never reads,
// checks or follows it.
class ZEQ_COMMON_API StiffenerOfTPanelMTDAO : public TableRecord<StiffenerOfTPanelMTDAO, subDBDAO> {
 public:
  StiffenerOfTPanelMTDAO();
  ~StiffenerOfTPanelMTDAO() override;

  std::string _guid;
  std::string _description;
  std::string _materialRef;
  std::string _sectionRef;
  std::string _startNodeRef;
  std::string _endNodeRef;
};

}  // namespace MarvaneSpace
