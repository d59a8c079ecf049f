// The queue operations of FolderToDelDAO.

#include "MVNService/StringHelper.h"
#include "core/DAOFinder.h"
#include "core/RecordOperations.h"
#include "core/TableDefinition.h"
#include "workspace/FolderToDelDAO.h"
#include "workspace/WorkFiles.h"

namespace MarvaneSpace {

ResultMsg FolderToDelDAO::registerFolderToDel(std::string folderPath) {
  FolderToDelDAO queued;
  return saveAfterLook(queued, [&queued, &folderPath] {
    std::list<DAO*> found;
    DAOFinder().findByOneAttr("FolderToDelDAO", "_path", "=", quotedLiteral(folderPath), found, nullptr);
    if (!owned<FolderToDelDAO>(found).empty()) return ResultMsg{};
    queued.TimeStamp = StringHelper::currTimeStr(7);
    queued.Path = std::move(folderPath);
    return queued.save(0);
  });
}

ResultMsg FolderToDelDAO::purgeFoldersToDel() {
  constexpr std::size_t kKept = 2;
  IOrderClause oldestFirst{" ASC ", " CTimeStamp_1 "};
  std::list<DAO*> found;
  DAOFinder().findAll("FolderToDelDAO", found, &oldestFirst);
  ResultMsg result;
  const std::vector<std::unique_ptr<FolderToDelDAO>> queued = owned<FolderToDelDAO>(found);
  for (std::size_t i = 0; i + kKept < queued.size(); ++i) {
    const ResultMsg deleted = queued[i]->delself(0);
    result = {result.code + deleted.code, deleted.message};
  }
  return result;
}

}  // namespace MarvaneSpace
