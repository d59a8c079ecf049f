#include "workspace/FolderToDelDAO.h"

#include "MVNService/FolderHelper.h"
#include "core/TableDefinition.h"

namespace MarvaneSpace {

template <>
const TableSpec<FolderToDelDAO> TableOf<FolderToDelDAO>::spec{
    "FolderToDelDAO",
    "T_FolderToDel_1",
    {{"CTimeStamp_1", &FolderToDelDAO::TimeStamp}, {"CPath_1", &FolderToDelDAO::Path}}};

template class TableRecord<FolderToDelDAO, totalDAO>;

FolderToDelDAO::FolderToDelDAO() = default;
FolderToDelDAO::~FolderToDelDAO() = default;

ResultMsg FolderToDelDAO::delself(int commitFlag) {
  if (FolderHelper::FolderExists(Path) && FolderHelper::DelDir(Path) != 0) {
    return {1, "FolderHelper::DelDir(" + Path + ") ERROR."};
  }
  return DAO::delself(commitFlag);
}

}  // namespace MarvaneSpace
