#pragma once

#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A bar of the section library; every value is text, and the name (in DAO::name)
// is the third column. Rows live in the work database.
class ZEQ_COMMON_API BarMTDAO : public TableRecord<BarMTDAO, subDBDAO> {
 public:
  BarMTDAO();
  ~BarMTDAO() override;

  std::string _guid;
  std::string _standard;
  std::string _type;
  std::string _para;
};

}  // namespace MarvaneSpace
