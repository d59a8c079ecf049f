#pragma once

#include <string>

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// A node in the plane of a cross section. `_id` is the node's own identifier
// text, stored in "CId_103"; it is never copied to or from the row id `id`. In a
// map the row id is "_ID" and the text "_id". Rows live in the work database.
class ZEQ_COMMON_API YZNodeMTDAO : public TableRecord<YZNodeMTDAO, subDBDAO> {
 public:
  YZNodeMTDAO();
  ~YZNodeMTDAO() override;

  std::string _id;
  double _y = 0.0;
  double _z = 0.0;
};

}  // namespace MarvaneSpace
