#include "RecordOperations.h"

#include <memory>

#include "MVNService/InstanceDataManager.h"
#include "MVNService/LogManager.h"
#include "MVNService/MVNSession.h"
#include "MVNService/StringHelper.h"
#include "core/DAO.h"
#include "core/MarvaneNew.h"
#include "core/Mapper.h"

namespace MarvaneSpace {

const char* const kNoMapperMessage = "createMapper失败";
const char* const kOneKeyConnector = "  ";

ResultMsg databaseNotOpen(const std::string& table) {
  return {1, "数据库未打开，无法操作：" + table};
}

ResultMsg commitUnlessDeferred(InstanceDataManager& manager, const ResultMsg& change, int commitFlag) {
  if (commitFlag != 0) return change;
  MVNSession* session = manager.getPSession();
  ResultMsg commit = session ? session->commit() : ResultMsg{1, "数据库会话已关闭，无法提交。"};
  return change.code != 0 ? change : commit;
}

ResultMsg saveAfterLook(DAO& record, const std::function<ResultMsg()>& lookThenSave) {
  InstanceDataManager* manager = record.getIDM();
  MVNSession* session = manager ? manager->getPSession() : nullptr;
  if (!session) return lookThenSave();  // which reports the closed database
  bool began = false;
  const ResultMsg locked = session->beginWrite(began);
  if (locked.code != 0) {
    std::unique_ptr<Mapper> mapper(record.createMapper());
    MarvaneNew::LOGGER()->appendError((mapper ? mapper->entityInnerName : std::string()) + "DAO::save()",
                                      locked.message);
    return locked;
  }
  const ResultMsg result = lookThenSave();
  if (began) session->endUnchanged();
  return result;
}

ResultMsg deleteRowsWhere(DAO& record, const std::vector<std::pair<std::string, int>>& keys,
                          int commitFlag, const std::string& location, const char* lastConnector) {
  std::unique_ptr<Mapper> mapper(record.createMapper());
  if (!mapper) return {1, kNoMapperMessage};
  InstanceDataManager* manager = record.getIDM();
  if (!manager) return databaseNotOpen(mapper->entityInnerName);
  std::list<IQueryCondition> conditions;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    conditions.push_back({keys[i].first, " = ", StringHelper::int2String(keys[i].second),
                          i + 1 < keys.size() ? " and " : lastConnector});
  }
  ResultMsg result = commitUnlessDeferred(
      *manager, manager->deleteITableDataByCondition(mapper->entityInnerName, std::move(conditions)),
      commitFlag);
  if (result.code != 0 && !location.empty()) {
    MarvaneNew::LOGGER()->appendError(mapper->entityInnerName + location, result.message);
  }
  return result;
}

ResultMsg readIdList(const std::string& text, std::list<int>& ids) {
  for (const std::string& piece : StringHelper::splitString(text, ",")) {
    if (!piece.empty()) ids.push_back(StringHelper::string2int(piece));
  }
  return {};
}

ResultMsg saveIdList(DAO& record, std::string& field, const std::list<int>& ids) {
  field.clear();
  for (int id : ids) {
    if (!field.empty()) field += ',';
    field += StringHelper::int2String(id);
  }
  return record.save(0);
}

}  // namespace MarvaneSpace
