#include "workspace/WorkFiles.h"

#include <unistd.h>

#include "MVNService/FileHelper.h"
#include "MVNService/FolderHelper.h"
#include "MVNService/StringHelper.h"
#include "core/MarvaneNew.h"

namespace MarvaneSpace {

ResultMsg createWorkFile(const std::string& model, const std::string& folder, const std::string& fileName,
                         const std::string& description, const std::string& folderFailure,
                         const std::string& creationFailure, std::unique_ptr<MVNSession>& created) {
  const int folderState = FolderHelper::createDirFolder(folder);
  if (folderState == -1) return {1, folderFailure};
  MVNSession* session = nullptr;
  const ResultMsg creation = MarvaneNew::createNewMVN(model, fileName, folder, description, 0, session);
  created.reset(session);
  if (creation.code == 0) return creation;
  // Only while empty: another process may have put its file there meanwhile.
  if (folderState != 1) rmdir(folder.c_str());
  return {creation.code, creationFailure + creation.message};
}

namespace {

// The text with each NUL byte written as "\0".
std::string shown(std::string text) {
  StringHelper::string_replace(text, std::string(1, '\0'), "\\0");
  return text;
}

}  // namespace

ResultMsg checkWorkFilePath(const std::string& folder, const std::string& fileName, const std::string& refusal) {
  if (fileName == "." || fileName == ".." || fileName.find_first_of(std::string("/\0", 2)) != std::string::npos) {
    return {1, refusal + "文件名只能是名称，不能含“/”或空字符，也不能是“.”或“..”：" + shown(fileName)};
  }
  if (folder.find('\0') != std::string::npos) return {1, refusal + "文件夹路径不能含空字符：" + shown(folder)};
  const ResultMsg limits = FileHelper::checkDatabasePath(folder + fileName);
  if (limits.code != 0) return {1, refusal + "文件路径超出限制：" + limits.message};
  return {};
}

ResultMsg switchWorkDB(const std::string& path, std::unique_ptr<MVNSession> opened) {
  const ResultMsg switched = MarvaneNew::setCurrentWorkDB(path, 1, opened.release());
  if (switched.code == 0) return switched;
  return {1, "设置当前工作文件MarvaneNew::setCurrentWorkDB()失败！ERROR: " + switched.message};
}

}  // namespace MarvaneSpace
