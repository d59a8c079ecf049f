#include "core/DAO.h"

#include <cxxabi.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "DynamicLibrary.h"
#include "MVNService/InstanceDataManager.h"
#include "MVNService/LogManager.h"
#include "MVNService/MVNSession.h"
#include "MVNService/StringHelper.h"
#include "RecordOperations.h"
#include "TypedRowMapper.h"
#include "core/DAOObjectCreator.h"
#include "core/MarvaneNew.h"
#include "core/Mapper.h"

namespace MarvaneSpace {
namespace {

const std::string kFactoryLibrary = "ZEQ_DataCreatorD.dll";

// The factory library's two exports (null where it lacks one). A library
// once loaded stays loaded, so they are looked up once; a library that could
// not be loaded is looked for again at the next call.
struct Factory {
  CreateDAOObjectCreatorFunction createCreator = nullptr;
  GetDAOObjectFunction getObject = nullptr;
};

const Factory* loadedFactory() {
  static std::atomic<const Factory*> loaded{nullptr};
  static std::mutex loading;
  static Factory found;
  if (const Factory* known = loaded.load(std::memory_order_acquire)) return known;
  std::lock_guard<std::mutex> lock(loading);
  if (const Factory* known = loaded.load(std::memory_order_relaxed)) return known;
  void* library = DynamicLibrary::load(kFactoryLibrary);
  if (!library) return nullptr;
  found.createCreator = reinterpret_cast<CreateDAOObjectCreatorFunction>(
      DynamicLibrary::symbol(library, "CreateDAOObjectCreator"));
  found.getObject = reinterpret_cast<GetDAOObjectFunction>(DynamicLibrary::symbol(library, "GetDAOObject"));
  loaded.store(&found, std::memory_order_release);
  return &found;
}

// The ticks of the timing lines: milliseconds since the library was loaded,
// which is what the C runtime's clock counts on the system the library was
// first written for. Linux's clock counts processor time instead, through a
// system call per reading that costs more than a tenth of a deferred save.
const std::chrono::steady_clock::time_point kLoaded = std::chrono::steady_clock::now();

long long tick() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - kLoaded).count();
}

// A tick as StringHelper::int2String writes it, without making a string.
class TickText {
 public:
  explicit TickText(long long ticks) {
    end_ = std::to_chars(digits_, digits_ + sizeof digits_, static_cast<int>(ticks)).ptr;
  }
  operator std::string_view() const { return {digits_, static_cast<std::size_t>(end_ - digits_)}; }

 private:
  char digits_[16];
  char* end_;
};

// The key of a column in a map: "_" + its base with the first letter lowered.
std::string mapKeyOf(const std::string& column, int daoType) {
  const int underscore = StringHelper::lastCharIndex(column, '_');
  const std::size_t end = underscore < 0 ? column.size() : static_cast<std::size_t>(underscore);
  const std::size_t begin = daoType == 3 ? 0 : 1;
  const std::string base = end > begin ? column.substr(begin, end - begin) : std::string();
  return "_" + StringHelper::strFirstLower(base);
}

std::string noMapperMapMessage(int daoType) {
  return "createMapper()不成功. daoType = " + StringHelper::int2String(daoType);
}

}  // namespace

DAO::DAO() : id(-1), name("new DAO"), daoType(0) {}

DAO::~DAO() = default;

Mapper* DAO::createMapper() { return nullptr; }

InstanceDataManager* DAO::getIDM() { return nullptr; }

ResultMsg DAO::save(int commitFlag) {
  const long long start = tick();
  std::unique_ptr<Mapper> mapper(createMapper());
  if (!mapper) return {1, kNoMapperMessage};
  const std::string& table = mapper->entityInnerName;
  LogManager* log = MarvaneNew::LOGGER();
  log->appendMsg({"RUN:", table, "::save()"});
  InstanceDataManager* manager = getIDM();
  if (!manager) {
    log->appendMsg({"RUN_END:", table, "::save()"});
    return databaseNotOpen(table);
  }
  // The record's values go to storage as they are; a mapper of another kind
  // than the tables' own fills a text row instead.
  TypedRowMapper* typed = TypedRowMapper::of(mapper.get());
  const RowValues* values = typed ? typed->valuesOf(this) : nullptr;
  std::unique_ptr<ITableData> row;
  if (!values) {
    row = std::make_unique<ITableData>();
    mapper->toTableData(*row, this);
  }
  ResultMsg result;

  if (id < 1) {
    result = values ? manager->addRowValues(*values) : manager->addITableData(std::move(*row), 1);
    if (commitFlag == 0) {
      MVNSession* session = manager->getPSession();
      const std::string sql = session ? session->sqlText : std::string();
      const ResultMsg insert = result;
      result = commitUnlessDeferred(*manager, insert, commitFlag);
      if (result.code == 0) {
        const std::vector<std::string> ids = StringHelper::splitString(result.message, ";");
        if (ids.size() == 1) id = StringHelper::string2int(ids.front());
      } else {
        log->appendError(table + "DAO::insert()::commit()", result.message);
        log->appendMsg("SQL: " + sql);
      }
    }
    const long long end = tick();
    log->appendMsg({"time200=:", TickText(end)});
    log->appendMsg({"time1=:", TickText(start)});
    log->appendMsg({">------------Insert 用时 time200 - time1: ", TickText(end - start)});
    log->appendMsg({"RUN_END:", table, "::save()"});
    return result;
  }

  const std::list<IQueryCondition> byId{{"id", " = ", StringHelper::int2String(id), ""}};
  bool stored = false;
  result = manager->hasITableData(table, byId, stored);
  if (result.code != 0 || !stored) {
    // A check that could not read (a file locked by another connection) tells nothing of the row.
    if (result.code == 0) result = {1, "待update的DAO的ID，库内不存在，不能更新保存。"};
    log->appendError(table + "DAO::save()", result.message);
    log->appendMsg({"RUN_END:", table, "::save()"});
    return result;
  }
  // The pending SQL text is only logged when an immediate commit fails.
  MVNSession* session = commitFlag == 0 ? manager->getPSession() : nullptr;
  const std::string sql = session ? session->sqlText : std::string();
  result = commitUnlessDeferred(
      *manager, values ? manager->updateRowValues(*values, byId) : manager->updateITableData(std::move(*row), byId),
      commitFlag);
  if (commitFlag == 0 && result.code != 0) {
    log->appendError(table + "DAO::update()::commit()", result.message);
    log->appendMsg("SQL: " + sql);
  }
  log->appendMsg({">------------Update 用时: ", TickText(tick() - start)});
  log->appendMsg({"RUN_END:", table, "::save()"});
  return result;
}

ResultMsg DAO::delself(int commitFlag) {
  std::unique_ptr<Mapper> mapper(createMapper());
  if (!mapper) return {1, kNoMapperMessage};
  const std::string& table = mapper->entityInnerName;
  MarvaneNew::LOGGER()->appendMsg("RUN:" + table + "::delself(" + StringHelper::int2String(id) + ")");
  InstanceDataManager* manager = getIDM();
  if (!manager) return databaseNotOpen(table);
  ResultMsg result = commitUnlessDeferred(*manager, manager->deleteITableDataById(table, id), commitFlag);
  if (result.code == 0) id = -1;
  else MarvaneNew::LOGGER()->appendError(table + "DAO::delself()::commit()", result.message);
  return result;
}

ResultMsg DAO::delAll(int commitFlag) {
  std::unique_ptr<Mapper> mapper(createMapper());
  if (!mapper) return {1, kNoMapperMessage};
  const std::string& table = mapper->entityInnerName;
  InstanceDataManager* manager = getIDM();
  if (!manager) return databaseNotOpen(table);
  ResultMsg result = commitUnlessDeferred(*manager, manager->deleteITableDataAll(table), commitFlag);
  if (result.code != 0) MarvaneNew::LOGGER()->appendError(table + "DAO::delAll()::commit()", result.message);
  return result;
}

ResultMsg DAO::toMapData(std::map<std::string, std::string>& values) {
  values.clear();
  values["_ID"] = StringHelper::int2String(id);
  std::unique_ptr<Mapper> mapper(createMapper());
  if (!mapper) return {0, noMapperMapMessage(daoType)};
  ITableData row;
  mapper->toTableData(row, this);
  for (int slot = 0; slot < row.colCount; ++slot) {
    values.emplace(mapKeyOf(row.colName[slot], daoType), row.colValue[slot]);
  }
  return {};
}

ResultMsg DAO::transfromMapData(std::map<std::string, std::string>& values, DAO*& record) {
  std::unique_ptr<Mapper> mapper(createMapper());
  if (!mapper) return {0, noMapperMapMessage(daoType)};
  ITableData pattern;
  mapper->toTableData(pattern, this);
  std::vector<std::string> keys, foldedBases;
  for (int column = 0; column < pattern.colCount; ++column) {
    keys.push_back(mapKeyOf(pattern.colName[column], daoType));
    foldedBases.push_back(StringHelper::strToUpper(keys.back().substr(1)));
  }
  // An entry fills the first column whose key it is, or else the first whose
  // key it matches in any letter case, so that "_ID" can reach a column "CId_1"
  // when no "_id" is given. The exact entries go first in the row, since
  // fromTableData reads the first slot of a name: a column's own key wins.
  ITableData row;
  int slot = 0;
  for (const bool exact : {true, false}) {
    for (const auto& entry : values) {
      if (slot >= kTableDataColumns) break;  // only keys differing in letter case get here
      auto column = static_cast<std::size_t>(std::find(keys.begin(), keys.end(), entry.first) - keys.begin());
      if ((column < keys.size()) != exact) continue;
      if (!exact) {
        const std::string folded = StringHelper::strToUpper(entry.first.substr(entry.first.empty() ? 0 : 1));
        column = static_cast<std::size_t>(std::find(foldedBases.begin(), foldedBases.end(), folded) -
                                          foldedBases.begin());
        if (column == foldedBases.size()) continue;
      }
      row.colName[slot] = pattern.colName[column];
      row.colValue[slot] = entry.second;
      ++slot;
    }
  }
  record = mapper->fromTableData(row);
  if (record) record->id = StringHelper::string2int(values["_ID"]);
  return {};
}

std::string DAO::GetDAOClassName() {
  const char* mangled = typeid(*this).name();
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                        &std::free);
  const std::string qualified = status == 0 && demangled ? demangled.get() : mangled;
  const std::size_t colon = qualified.rfind(':');
  return colon == std::string::npos ? qualified : qualified.substr(colon + 1);
}

ResultMsg DAO::CreateInstancePtr(std::string className, DAO*& record) {
  const Factory* factory = loadedFactory();
  if (!factory) return {1, "获取" + kFactoryLibrary + "失败"};
  if (!factory->createCreator) return {};
  DAOObjectCreator* creator = nullptr;
  factory->createCreator(&creator);
  if (!creator) return {};
  if (factory->getObject) factory->getObject(creator, std::move(className), record);
  delete creator;
  return {};
}

std::vector<int> DAO::returnMsgToVId(std::string message) {
  std::vector<int> ids;
  for (const std::string& piece : StringHelper::splitString(message, ";")) {
    ids.push_back(StringHelper::string2int(piece));
  }
  return ids;
}

}  // namespace MarvaneSpace
