#pragma once

#include <list>
#include <string>
#include <vector>

#include "MVNService/PlatformTypes.h"

namespace MarvaneSpace {

// One read or condition delete as it reached the platform: the texts the
// library handed over, before storage reads them.
struct PlatformCall {
  std::string table;
  std::list<IQueryCondition> conditions;
  bool ordered = false;  // whether an order clause came
  IOrderClause order;
};

// While one lives, the reads (InstanceDataManager::readStoredRows) and the
// condition deletes (deleteITableDataByCondition) that reach the platform
// are recorded, and reads of a chosen table can be made to fail. The test
// program defines these two calls itself, in front of the platform's, and
// runs the platform's after recording.
class PlatformCalls {
 public:
  PlatformCalls();
  ~PlatformCalls();
  PlatformCalls(const PlatformCalls&) = delete;
  PlatformCalls& operator=(const PlatformCalls&) = delete;

  // The calls on `table`, in order.
  std::vector<PlatformCall> readsOf(const std::string& table) const;
  std::vector<PlatformCall> deletesOf(const std::string& table) const;
  // Every later read of `table` hands over its rows and then fails with
  // `failure`, as a read that breaks off does.
  void failReadsOf(const std::string& table, const ResultMsg& failure);

  std::vector<PlatformCall> reads;
  std::vector<PlatformCall> deletes;
  std::string failingTable;
  ResultMsg failure;
};

// The conditions as "[column|operation|value|connector]", one after another.
std::string conditionsText(const std::list<IQueryCondition>& conditions);

}  // namespace MarvaneSpace
