#pragma once

#include "core/TableRecord.h"
#include "core/subDBDAO.h"

namespace MarvaneSpace {

// An additional bulkhead frame definition: a name (DAO::name) and a frame
// number. FindAll, in storage's order, is the only finder.
class ZEQ_COMMON_API BHDAddFrDefTableDAO : public TableRecord<BHDAddFrDefTableDAO, subDBDAO> {
 public:
  BHDAddFrDefTableDAO();
  ~BHDAddFrDefTableDAO() override;

  static ResultMsg FindByID(int id, BHDAddFrDefTableDAO*& record) = delete;

  int frameNo = 0;
};

}  // namespace MarvaneSpace
