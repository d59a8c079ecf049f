#pragma once

#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A cross section of the ship: GUID, name (in DAO::name), position, a numeric
// type and the ids of its nodes and panels. Rows live in the work database. The
// library stores every id-list and reference text as given and never reads,
// checks or follows it.
class ZEQ_COMMON_API CrossSectionMTDAO : public TableRecord<CrossSectionMTDAO, subDBDAO> {
 public:
  CrossSectionMTDAO();
  ~CrossSectionMTDAO() override;

  std::string _guid;
  double _frame = 0.0;
  double _offset = 0.0;
  double _type = 0.0;
  std::string _yZNodeIDList;
  std::string _lPanelIDList;
  std::string _tPanelIDList;
};

}  // namespace MarvaneSpace
