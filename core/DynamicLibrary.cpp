#include "DynamicLibrary.h"

#include <dlfcn.h>

#include <filesystem>
#include <map>
#include <mutex>

namespace MarvaneSpace {
namespace {

std::string platformFileName(std::string name) {
  const std::string dll = ".dll";
  if (name.size() > dll.size() && name.compare(name.size() - dll.size(), dll.size(), dll) == 0) {
    name.erase(name.size() - dll.size());
  }
  return "lib" + name + ".so";
}

std::string folderOfThisLibrary() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&platformFileName), &info) == 0 || !info.dli_fname) return {};
  return std::filesystem::path(info.dli_fname).parent_path().string();
}

std::mutex loadedMutex;
std::map<std::string, void*> loaded;
// Per library; looked up by the caller's text, which is not copied.
std::map<void*, std::map<std::string, void*, std::less<>>> symbols;

}  // namespace

void* DynamicLibrary::load(const std::string& name) {
  std::lock_guard<std::mutex> lock(loadedMutex);
  auto it = loaded.find(name);
  if (it != loaded.end()) return it->second;
  const std::string fileName = platformFileName(name);
  void* handle = nullptr;
  const std::string folder = folderOfThisLibrary();
  if (!folder.empty()) handle = dlopen((folder + "/" + fileName).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) handle = dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle) loaded.emplace(name, handle);
  return handle;
}

void* DynamicLibrary::symbol(void* library, const char* name) {
  std::lock_guard<std::mutex> lock(loadedMutex);
  std::map<std::string, void*, std::less<>>& known = symbols[library];
  auto it = known.find(name);
  if (it != known.end()) return it->second;
  void* address = dlsym(library, name);
  known.emplace(name, address);
  return address;
}

}  // namespace MarvaneSpace
