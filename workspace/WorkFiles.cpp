#include "workspace/WorkFiles.h"

#include "MVNService/FolderHelper.h"
#include "core/MarvaneNew.h"

namespace MarvaneSpace {

ResultMsg createWorkFile(const std::string& model, const std::string& folder, const std::string& fileName,
                         const std::string& description, const std::string& folderFailure,
                         const std::string& creationFailure) {
  const int folderState = FolderHelper::createDirFolder(folder);
  if (folderState == -1) return {1, folderFailure};
  const ResultMsg created = MarvaneNew::createNewMVN(model, fileName, folder, description, 0);
  if (created.code == 0) return created;
  if (folderState != 1) {
    std::string madeHere = folder;
    FolderHelper::DelDir(madeHere);
  }
  return {created.code, creationFailure + created.message};
}

ResultMsg switchWorkDB(const std::string& path) {
  const ResultMsg switched = MarvaneNew::setCurrentWorkDB(path, 1);
  if (switched.code == 0) return switched;
  return {1, "设置当前工作文件MarvaneNew::setCurrentWorkDB()失败！ERROR: " + switched.message};
}

}  // namespace MarvaneSpace
