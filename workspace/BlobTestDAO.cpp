#include "workspace/BlobTestDAO.h"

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

}  // namespace

BlobTestDAO::BlobTestDAO() = default;
BlobTestDAO::~BlobTestDAO() = default;

ResultMsg BlobTestDAO::getBlobCharPrtData(char*& data, int& count) {
  return logged("getBlobCharPrtData", " ", [&](InstanceDataManager& manager) {
    double* buffer = nullptr;
    ResultMsg result = manager.getIBlobTableData(kTable, kCharColumn, id, buffer, count);
    if (buffer) data = reinterpret_cast<char*>(buffer);
    return result;
  });
}

ResultMsg BlobTestDAO::getDoublePrtData(double*& data, int& count) {
  return logged("getDoublePrtData", " ", [&](InstanceDataManager& manager) {
    return manager.getIBlobTableData(kTable, kDoubleColumn, id, data, count);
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
