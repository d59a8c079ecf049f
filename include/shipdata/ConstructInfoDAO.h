#pragma once

#include <string>

#include "core/OneRowTable.h"

namespace MarvaneSpace {

// The ship's construction history: dates, designer, builder and conversion. One
// row per work database. Each date is three ints (year, month, day), neither
// joined nor checked. FindAll is the only finder.
class ZEQ_COMMON_API ConstructInfoDAO : public OneRowTable<ConstructInfoDAO> {
 public:
  ConstructInfoDAO();
  ~ConstructInfoDAO() override;

  static ResultMsg FindByID(int id, ConstructInfoDAO*& record) = delete;

  int constructionContractYear = 0;
  int constructionContractMonth = 0;
  int constructionContractDay = 0;
  int keelLaidYear = 0;
  int keelLaidMonth = 0;
  int keelLaidDay = 0;
  int deliYear = 0;
  int deliMonth = 0;
  int deliDay = 0;
  std::string shipDesigner;
  std::string shipBuilder;
  int conComYear = 0;
  int conComMonth = 0;
  int conComDay = 0;
  int maConverStartYear = 0;
  int maConverStartMonth = 0;
  int maConverStartDay = 0;
  int maConverDateYear = 0;
  int maConverDateMonth = 0;
  int maConverDateDay = 0;
  std::string maConverShipyard;
};

}  // namespace MarvaneSpace
