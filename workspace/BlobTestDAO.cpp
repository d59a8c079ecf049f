#include "workspace/BlobTestDAO.h"

#include <cstring>
#include <vector>

#include "MVNService/InstanceDataManager.h"
#include "MVNService/LogManager.h"
#include "core/MarvaneNew.h"
#include "core/TableDefinition.h"
#include "core/RecordOperations.h"

namespace MarvaneSpace {

template <>
const TableSpec<BlobTestDAO> TableOf<BlobTestDAO>::spec{
    "BlobTestDAO",
    "T_BlobTest_114",
    {{"CIntData_114", &BlobTestDAO::IntData}},
    "",
    {{"CBlobCharPrtData_114", kColumnCharBlob}, {"CDoublePrtData_114", kColumnDoubleBlob}}};

template class TableRecord<BlobTestDAO, subDBDAO>;

namespace {

constexpr const char* kTable = "T_BlobTest_114";
constexpr const char* kCharColumn = "CBlobCharPrtData_114";
constexpr const char* kDoubleColumn = "CDoublePrtData_114";

// Logs the start and end lines around one blob call of the work database.
template <class Call>
ResultMsg logged(const char* operation, const char* blank, Call call) {
  LogManager* log = MarvaneNew::LOGGER();
  log->appendMsg(std::string("开始执行：BlobTestDAO::") + operation + "()" + blank);
  InstanceDataManager* manager = MarvaneNew::getCurrentWorkDBIDM();
  ResultMsg result = manager ? call(*manager) : databaseNotOpen(kTable);
  log->appendMsg(std::string("执行结束：BlobTestDAO::") + operation + "()" + blank);
  return result;
}

// Reads a blob into a buffer of the library's own, kept until the next blob
// read: the manager's buffer goes with the manager at the next switch of the
// work database. `data` is set on success only, null for an empty blob.
ResultMsg readBlob(InstanceDataManager& manager, const char* column, std::size_t unit, int id, double*& data,
                   int& count) {
  static std::vector<double> lastRead;
  double* read = nullptr;
  const ResultMsg result = manager.getIBlobTableData(kTable, column, id, read, count);
  if (result.code != 0) return result;
  data = nullptr;
  if (!read) return result;
  const std::size_t bytes = static_cast<std::size_t>(count) * unit;
  lastRead.assign((bytes + sizeof(double) - 1) / sizeof(double), 0.0);
  std::memcpy(lastRead.data(), read, bytes);
  data = lastRead.data();
  return result;
}

}  // namespace

BlobTestDAO::BlobTestDAO() = default;
BlobTestDAO::~BlobTestDAO() = default;

ResultMsg BlobTestDAO::getBlobCharPrtData(char*& data, int& count) {
  return logged("getBlobCharPrtData", " ", [&](InstanceDataManager& manager) {
    double* buffer = nullptr;
    ResultMsg result = readBlob(manager, kCharColumn, 1, id, buffer, count);
    if (buffer) data = reinterpret_cast<char*>(buffer);
    return result;
  });
}

ResultMsg BlobTestDAO::getDoublePrtData(double*& data, int& count) {
  return logged("getDoublePrtData", " ", [&](InstanceDataManager& manager) {
    return readBlob(manager, kDoubleColumn, sizeof(double), id, data, count);
  });
}

ResultMsg BlobTestDAO::saveBlobCharPrtData(char* data, int count) {
  return logged("saveBlobCharPrtData", "", [&](InstanceDataManager& manager) {
    return manager.updateIBlobTableData(kTable, kCharColumn, reinterpret_cast<double*>(data), count, id);
  });
}

ResultMsg BlobTestDAO::saveDoublePrtData(double* data, int count) {
  return logged("saveDoublePrtData", "", [&](InstanceDataManager& manager) {
    return manager.updateIBlobTableData(kTable, kDoubleColumn, data, count, id);
  });
}

}  // namespace MarvaneSpace
