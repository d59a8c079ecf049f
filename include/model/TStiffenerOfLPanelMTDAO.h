#pragma once

#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A transverse stiffener of a longitudinal panel: identity, name (in DAO::name),
// direction, material and section references and the ids of the stiffener and
// panel references that place it. Rows live in the work database. The library
// stores every id-list and reference text as given and never reads, checks or
// follows it.
class ZEQ_COMMON_API TStiffenerOfLPanelMTDAO : public TableRecord<TStiffenerOfLPanelMTDAO, subDBDAO> {
 public:
  TStiffenerOfLPanelMTDAO();
  ~TStiffenerOfLPanelMTDAO() override;

  std::string _guid;
  std::string _direction;
  std::string _description;
  std::string _materialRef;
  std::string _sectionRef;
  std::string _lStiffenerRefIDList;
  std::string _lPanelRefIDList;
};

}  // namespace MarvaneSpace
