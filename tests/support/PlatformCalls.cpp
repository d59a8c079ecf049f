// The platform's exported calls are defined here once more, with default
// visibility, so that the dynamic linker binds the library's calls to these;
// each records its arguments and runs the platform's own, found behind it.
#define MVN_SERVICE_BUILDING

#include "PlatformCalls.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "MVNService/InstanceDataManager.h"

namespace MarvaneSpace {
namespace {

// The living PlatformCalls, not owned; null when none lives, and then the calls below only pass
// through.
PlatformCalls* recorder = nullptr;

// The platform's definition of a call that this program defines as well.
void* platformCall(const char* mangledName) {
  // RTLD_NEXT starts the search behind the object that holds this code; an ordinary lookup could
  // find the definitions below and have them call themselves.
  void* address = dlsym(RTLD_NEXT, mangledName);
  if (!address) {
    std::fprintf(stderr, "the platform does not export %s\n", mangledName);
    std::abort();
  }
  return address;
}

std::vector<PlatformCall> callsOn(const std::vector<PlatformCall>& calls, const std::string& table) {
  std::vector<PlatformCall> on;
  for (const PlatformCall& call : calls) {
    if (call.table == table) on.push_back(call);
  }
  return on;
}

}  // namespace

// There is one slot for the whole process, so only one object should live at a time: a newer one
// takes over the recording, and the end of either stops it.
PlatformCalls::PlatformCalls() { recorder = this; }
PlatformCalls::~PlatformCalls() { recorder = nullptr; }

std::vector<PlatformCall> PlatformCalls::readsOf(const std::string& table) const { return callsOn(reads, table); }
std::vector<PlatformCall> PlatformCalls::deletesOf(const std::string& table) const { return callsOn(deletes, table); }

// A condition on column id with operation =, value 5 and connector and gives "[id|=|5|and]"; an
// empty list gives an empty text.
std::string conditionsText(const std::list<IQueryCondition>& conditions) {
  std::string text;
  for (const IQueryCondition& c : conditions) text += "[" + c.column + "|" + c.operation + "|" + c.value + "|" + c.connector + "]";
  return text;
}

// Stays in force until called again; an empty table name turns it off.
void PlatformCalls::failReadsOf(const std::string& table, const ResultMsg& readFailure) {
  failingTable = table;
  failure = readFailure;
}

ResultMsg InstanceDataManager::readStoredRows(const std::string& table, const std::list<IQueryCondition>& conditions,
                                              IOrderClause* order,
                                              const std::function<bool(const StoredRow&)>& onRow) {
  using Platform = ResultMsg (*)(InstanceDataManager*, const std::string&, const std::list<IQueryCondition>&,
                                 IOrderClause*, const std::function<bool(const StoredRow&)>&);
  // Looked up at the first call and then kept. The member function is called as a plain one with
  // `this` as first argument, and the mangled name must match the parameter types exactly, or
  // platformCall() aborts.
  static const auto platform = reinterpret_cast<Platform>(platformCall(
      "_ZN12MarvaneSpace19InstanceDataManager14readStoredRowsERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEER"
      "KNS1_4listINS_15IQueryConditionESaISA_EEEPNS_12IOrderClauseERKSt8functionIFbRKNS_9StoredRowEEE"));
  if (!recorder) return platform(this, table, conditions, order, onRow);
  // Recorded before the platform runs, so a read that fails is listed too; without an order clause
  // a default one is stored and `ordered` is false.
  recorder->reads.push_back({table, conditions, order != nullptr, order ? *order : IOrderClause{}});
  const ResultMsg read = platform(this, table, conditions, order, onRow);
  // onRow has already received the rows here; only the result is replaced, whatever the platform
  // returned.
  return !recorder->failingTable.empty() && table == recorder->failingTable ? recorder->failure : read;
}

ResultMsg InstanceDataManager::deleteITableDataByCondition(std::string table, std::list<IQueryCondition> conditions) {
  using Platform = ResultMsg (*)(InstanceDataManager*, std::string, std::list<IQueryCondition>);
  static const auto platform = reinterpret_cast<Platform>(platformCall(
      "_ZN12MarvaneSpace19InstanceDataManager27deleteITableDataByConditionENSt7__cxx1112basic_stringIcSt11char_"
      "traitsIcESaIcEEENS1_4listINS_15IQueryConditionESaIS8_EEE"));
  // The copies have to be taken before both arguments are moved into the platform's call.
  if (recorder) recorder->deletes.push_back({table, conditions, false, IOrderClause{}});
  return platform(this, std::move(table), std::move(conditions));
}

}  // namespace MarvaneSpace
